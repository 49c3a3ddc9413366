// Which paired apps start their runs with About you.
import type { Policy } from "../lib/policy.ts";
import { textOf } from "../lib/records.ts";
import { entryOf } from "../lib/words.ts";
import { CleanRow, CleanSection, CleanSwitchRow } from "../ui/cleanParts.tsx";
import { AppIcon, type Pictured } from "../ui/tiles.tsx";
import "./passport.css";

interface Props {
  /** The apps paired now. */
  apps: readonly (Pictured & { id: string })[];
  grant: Policy | null;
  busy: boolean;
  onSet: (app: string, on: boolean) => void;
  onSetAll?: ((apps: string[], on: boolean) => void) | null;
}

/** An app reads the passport while the rules hold an entry for it. */
export const readsPassport = (grant: Policy | null, app: string) => entryOf(grant?.passport, app) != null;

export function PassportApps({ apps, grant, busy, onSet, onSetAll }: Props) {
  const shown = apps.filter((app) => textOf(app.id));
  const allOn = shown.every((app) => readsPassport(grant, app.id));
  const more =
    shown.length > 1 && onSetAll
      ? {
          label: allOn ? "Turn off all" : "Turn on all",
          disabled: busy,
          onPick: () =>
            onSetAll(
              shown.map((app) => app.id),
              !allOn,
            ),
        }
      : null;
  return (
    <CleanSection title="Paired with this computer" more={more} region>
      <div class="ce-card">
        {shown.length === 0 ? (
          <CleanRow said="No apps are paired with this computer yet." className="pa-empty" />
        ) : (
          shown.map((app) => {
            const on = readsPassport(grant, app.id);
            return (
              <CleanSwitchRow
                key={app.id}
                lead={<AppIcon app={app} />}
                said={textOf(app.name) || app.id}
                translate={false}
                sub={on ? "Reads About you" : "Off"}
                on={on}
                disabled={busy}
                onSet={(next) => onSet(app.id, next)}
              />
            );
          })
        )}
      </div>
      <p class="pa-note">Only About you is shared. Your world stays on this computer.</p>
    </CleanSection>
  );
}
