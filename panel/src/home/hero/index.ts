// Used only by views drawn in the gallery: the home status hero and the small pieces that other views share with it.
export { resetText } from "../../lib/limits.ts";
export { AiWallet, type AiWalletProps, type RecentRun, type Share, type WalletCard } from "./AiWallet.tsx";
export { BootScreen, HomeWaitRows } from "./BootScreen.tsx";
export { CountUp } from "./CountUp.tsx";
export type { Fix, HeroAi, Mark, Week } from "./heroModel.ts";
export { MascotGlyph } from "./MascotGlyph.tsx";
export { PokeTile } from "./PokeTile.tsx";
export { averageIconColour, useIconColour } from "./pictures.ts";
export { ScreenshotStrip, TrimmedShot } from "./ScreenshotStrip.tsx";
export { StatusHero, type StatusHeroProps } from "./StatusHero.tsx";
export { barColour, cardSkins, ringColour } from "./tables.ts";
export { UsedLeftFlip } from "./UsedLeftFlip.tsx";
export { usePressOnce } from "./usePressOnce.ts";
export { WeekRingHero } from "./WeekRingHero.tsx";
export { readWalletOrder, storeWalletOrder, walletOrder } from "./walletOrder.ts";
