import { OffersCarousel } from "../../src/ui/OffersCarousel.tsx";
import { LookSettings } from "../../src/window/LookSettings.tsx";
import type { Stories } from "../stories.ts";

const page = { padding: "20px", fontFamily: "var(--clean)" };
const offers = ["Add another AI", "Connect an app", "Bring your chats along"].map((title) => ({ key: title, title }));

const carousel = (count: number) => (
  <OffersCarousel
    offers={offers.slice(0, count)}
    slot={({ title }) => (
      <p class="fr-rows" style={{ padding: "32px 20px" }}>
        {title}
      </p>
    )}
  />
);

export default {
  settings: () => (
    <div style={page}>
      <LookSettings />
    </div>
  ),
  offers: () => (
    <div style={page}>
      {carousel(3)}
      {carousel(1)}
    </div>
  ),
} satisfies Stories;
