// The fan of tiles for each step of the browser guide.
import { BrowserIcon, CheckIcon, FileIcon, LinkIcon, PlusIcon } from "../ui/icons.tsx";
import { AppIcon, IconTile, ProductTile } from "../ui/tiles.tsx";
import { Fan } from "./Fan.tsx";
import "./GuideArt.css";

export type GuideStep = "get" | "connect" | "ask" | "working" | "done";

export function GuideArt({ step, appIcon }: { step: GuideStep; appIcon?: string | null }) {
  const app = appIcon ? <AppIcon app={{ name: "Tarnel", icon: appIcon }} /> : <ProductTile />;
  switch (step) {
    case "get":
      return (
        <Fan>
          <IconTile className="dia-guide-tile">
            <BrowserIcon />
          </IconTile>
          {app}
          <IconTile className="dia-guide-tile">
            <PlusIcon />
          </IconTile>
        </Fan>
      );
    case "connect":
      return (
        <Fan>
          {app}
          <IconTile className="dia-guide-tile">
            <LinkIcon />
          </IconTile>
          <ProductTile className="dia-guide-unlit" />
        </Fan>
      );
    case "ask":
      return (
        <Fan>
          <IconTile className="dia-guide-tile">
            <FileIcon />
          </IconTile>
          {app}
          <IconTile className="dia-guide-tile dia-guide-key">Ctrl+J</IconTile>
        </Fan>
      );
    case "working":
      return (
        <Fan>
          <span class="dia-guide-scan">{app}</span>
        </Fan>
      );
    case "done":
      return (
        <Fan>
          {app}
          <ProductTile />
          <IconTile className="dia-guide-tile is-lit">
            <CheckIcon />
          </IconTile>
        </Fan>
      );
  }
}
