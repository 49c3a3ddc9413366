// The apps that hold the person's chats, each of which can be let go.
import type { ThreadApp } from "../lib/passport.ts";
import { CleanRow, CleanSection } from "../ui/cleanParts.tsx";
import { readThreadApps } from "./records.ts";
import "./passport.css";

const lastPart = (folder: string) => folder.split("/").filter(Boolean).at(-1) ?? folder;

interface Props {
  apps: readonly ThreadApp[] | null | undefined;
  busy: boolean;
  onRemove: (key: string) => void;
}

export function AppsWithChats({ apps, busy, onRemove }: Props) {
  const shown = readThreadApps(apps);
  if (shown.length === 0) return null;
  return (
    <CleanSection title="Apps with your chats">
      <div class="ce-card">
        {shown.map((app) => (
          <CleanRow
            key={app.key}
            said={
              <>
                <span translate={false}>{app.name}</span>
                {!app.developer && " (unverified)"}
              </>
            }
            hint={app.folder}
            sub={app.folder ? <span translate={false}>{lastPart(app.folder)}</span> : "All chats"}
            end={
              <span class="pa-acts">
                <button
                  type="button"
                  class="btn"
                  aria-label={`Remove ${app.name}`}
                  disabled={busy}
                  onClick={() => onRemove(app.key)}
                >
                  Remove
                </button>
              </span>
            }
          />
        ))}
      </div>
      <p class="pa-note">Chats an app shares can be read by the others here</p>
    </CleanSection>
  );
}
