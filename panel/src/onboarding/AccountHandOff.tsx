// This machine on its way to the person's account.
import { classes } from "../lib/classes.ts";
import { PersonIcon } from "../ui/icons.tsx";
import { IconTile, PathDots, ProductTile } from "../ui/tiles.tsx";
import "./FirstRun.css";

export function AccountHandOff({ waiting = false }: { waiting?: boolean }) {
  return (
    <div class="fr-handoff fr-link" aria-hidden="true">
      <ProductTile kind={waiting ? "connecting" : "ready"} />
      <PathDots count={5} moving={waiting} />
      <IconTile className={classes("fr-account", waiting && "is-waiting")}>
        <PersonIcon />
      </IconTile>
    </div>
  );
}
