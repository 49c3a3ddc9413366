// The passport at a glance: what waits for the person, and how many apps read it.
import { PassportIcon } from "../ui/cleanIcons.tsx";
import { PageHero, SettingsHero } from "../ui/heroes.tsx";
import "./passport.css";

interface Props {
  waiting: number;
  /** The paired apps that read the passport. */
  readers: number;
  onOpen?: (() => void) | null;
  onOpenOnline?: (() => void) | null;
  /** The newest design: a settings hero with pills. */
  band?: boolean;
}

const countOf = (value: number) => (Number.isFinite(value) && value > 0 ? Math.floor(value) : 0);

function Places({ onOpen, onOpenOnline, pill }: Pick<Props, "onOpen" | "onOpenOnline"> & { pill: string }) {
  return (
    <>
      {onOpen && (
        <button type="button" class={pill} onClick={onOpen}>
          Show in Files
        </button>
      )}
      {onOpenOnline && (
        <button type="button" class={pill} onClick={onOpenOnline}>
          Open in Account
        </button>
      )}
    </>
  );
}

/** The band is the passport page's card; the form without it is drawn only in the gallery. */
export function PassportSummary({ waiting, readers, onOpen, onOpenOnline, band = false }: Props) {
  const facts = countOf(waiting);
  const apps = countOf(readers);
  if (band)
    return (
      <SettingsHero
        face={<PassportIcon size={32} />}
        name="Passport"
        line={facts > 0 ? `${facts} waiting for you` : "Kept on this computer"}
      >
        {(onOpen || onOpenOnline) && <Places onOpen={onOpen} onOpenOnline={onOpenOnline} pill="btn pa-pill" />}
      </SettingsHero>
    );
  return (
    <div class="pa-summary">
      <PageHero
        icon={<PassportIcon size={26} />}
        title="Passport"
        line="What apps know about you, kept on this computer."
      />
      <p class="pa-figures">
        <span>{`${facts} waiting`}</span>
        <span aria-hidden="true"> · </span>
        <span>{apps === 1 ? `${apps} app reads it` : `${apps} apps read it`}</span>
      </p>
      {(onOpen || onOpenOnline) && (
        <div class="pa-summary-acts">
          <Places onOpen={onOpen} onOpenOnline={onOpenOnline} pill="btn" />
        </div>
      )}
    </div>
  );
}
