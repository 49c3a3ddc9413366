// The Notifications settings: which kinds of notice may arrive as a banner.
import type { IconNode } from "lucide";
import { useId } from "preact/hooks";
import "../permissions/permissions.css";
import { CleanRow, CleanSwitch } from "../ui/cleanParts.tsx";
import { settingsPaths as paths, SettingsIcon } from "../ui/icons.tsx";
import { type ChosenKind, type NoticeKind, type NoticePrefs, noticeKinds } from "./kinds.ts";
import "./notices.css";

const icons: Partial<Record<NoticeKind, IconNode>> = {
  ask: paths.send,
  needs: paths.bell,
  pairing: paths.plug,
  pause: paths.pause,
  finished: paths.check,
};

interface Props {
  prefs: NoticePrefs;
  onSet?: ((kind: ChosenKind, on: boolean) => void) | undefined;
  /** The kinds the person may choose among; all of them when absent. Asks are always listed. */
  kinds?: readonly ChosenKind[] | undefined;
  busy?: boolean;
  /** The desktop keeps Korvi's notices from arriving. */
  blocked?: boolean | undefined;
  /** The section's id, for scrolling to it. */
  anchor?: string;
  /** Starts the ids of the rows' names. */
  idBase: string;
  /** Without its heading, where the page already names it. */
  bare?: boolean;
}

export function NotificationSettings({
  prefs,
  onSet,
  kinds,
  busy = false,
  blocked = false,
  anchor,
  idBase,
  bare,
}: Props) {
  const heading = useId();
  const listed = noticeKinds.filter(({ kind }) => kind === "ask" || !kinds || kinds.includes(kind));
  return (
    <section id={anchor} class="group g-notices" aria-labelledby={bare ? undefined : heading}>
      {!bare && (
        <div class="ce-sec-head">
          <h2 id={heading}>Notifications</h2>
        </div>
      )}
      <div class="ce-card">
        {listed.map(({ kind, name, sub }) => {
          const nameId = `${idBase}-ntf-${kind}`;
          return (
            <CleanRow
              key={kind}
              lead={
                <span class={`pp-tile pp-tile-ntf-${kind}`} aria-hidden="true">
                  <SettingsIcon d={icons[kind] ?? paths.bell} />
                </span>
              }
              said={name}
              saidId={nameId}
              sub={sub}
              end={
                kind === "ask" ? (
                  <span class="ntf-required">Always</span>
                ) : (
                  <CleanSwitch
                    on={prefs[kind]}
                    labelledBy={nameId}
                    disabled={busy}
                    onSet={onSet && ((on) => onSet(kind, on))}
                  />
                )
              }
            />
          );
        })}
      </div>
      <p class="ntf-note">
        {blocked
          ? "Korvi's notifications are off in your desktop's settings, so nothing arrives until they're on."
          : "Banners group by app. Nothing shows while you're screen sharing."}
      </p>
    </section>
  );
}
