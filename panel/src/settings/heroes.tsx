// The heads of the settings pages now stand in ui/, where the passport's summary takes one too.
export { PageHero, SettingsHero } from "../ui/heroes.tsx";
