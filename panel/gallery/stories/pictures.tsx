import { FolderArt } from "../../src/ui/FolderArt.tsx";
import * as icons from "../../src/ui/icons.tsx";
import { largeLogos, serviceLogos } from "../../src/ui/logos.ts";
import { BrandMark, StateGlyph } from "../../src/ui/StateGlyph.tsx";
import { AppIcon, LogoTile, ProductTile, TrimmedIcon } from "../../src/ui/tiles.tsx";
import type { Stories } from "../stories.ts";

const expressions = ["ready", "serving", "paused", "thinking", "connecting", "attention", "gone", "snap"] as const;
const { SettingsIcon, settingsPaths, ...lineIcons } = icons;
const wideMargins = `data:image/svg+xml,${encodeURIComponent(
  '<svg xmlns="http://www.w3.org/2000/svg" width="90" height="90"><circle cx="30" cy="30" r="20" fill="teal"/></svg>',
)}`;

export default {
  glyphs: () => (
    <div class="gallery-shelf" style={{ "--tile": "80px" }}>
      {expressions.map((kind) => (
        <ProductTile key={kind} kind={kind} />
      ))}
      <StateGlyph kind="paused" eye />
      <BrandMark />
      {([null, "home", "desktop", "documents", "downloads"] as const).map((kind) => (
        <FolderArt key={kind} kind={kind} />
      ))}
      {Object.entries(lineIcons).map(([name, Icon]) => (
        <Icon key={name} />
      ))}
      {Object.entries(settingsPaths).map(([name, d]) => (
        <SettingsIcon key={name} d={d} />
      ))}
    </div>
  ),
  logos: () => (
    <div class="gallery-shelf" style={{ "--tile": "48px" }}>
      {[...Object.keys(largeLogos), "auggie"].map((id) => (
        <LogoTile key={id} id={id} name={id} />
      ))}
      {Object.entries(serviceLogos).map(([name, icon]) => (
        <AppIcon key={name} app={{ name, icon }} />
      ))}
      <TrimmedIcon src={wideMargins} />
    </div>
  ),
} satisfies Stories;
