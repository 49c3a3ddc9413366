// The page of one paired app: who it is, what it did this week, which AIs it may use, and the ways to act on it.
import type { ComponentChildren } from "preact";
import { useId } from "preact/hooks";
import { AiMark } from "../ui/AiMark.tsx";
import {
  AccessIcon,
  ArcIcon,
  CheckIcon,
  ChevronIcon,
  CrossIcon,
  ExploreIcon,
  OpenIcon,
  PassportIcon,
  PulseIcon,
} from "../ui/cleanIcons.tsx";
import { CleanSwitch } from "../ui/cleanParts.tsx";
import "./AppMenuCard.css";

export interface MenuRun {
  key: string;
  title: string;
  /** The title is the task as the app sent it. */
  literal?: boolean;
  sub: string;
  /** A short figure, shown once the run has ended. */
  value?: string | null;
  state: "live" | "done" | "stopped";
  onPick: () => void;
  onStop?: (() => void) | null;
  stopping?: boolean;
}

export interface AiSwitch {
  id: string;
  name: string;
  on: boolean;
  locked: boolean;
  onToggle: () => void;
}

export interface AppMenuCardProps {
  name: string;
  /** The app's icon, or a letter tile. */
  icon: ComponentChildren;
  line: string;
  onOpen?: (() => void) | null;
  onAccess: () => void;
  onActivity: () => void;
  /** `extra`, when given, stands in the place of the name. */
  ai?: { id: string; name: string; extra?: ComponentChildren } | null;
  usedWeek?: string | null;
  runs: readonly MenuRun[];
  ais: readonly AiSwitch[];
  passport?: boolean | null;
  onPassport?: ((on: boolean) => void) | null;
  onStore?: (() => void) | null;
  /** Given the pressed button, where the confirmation is anchored. */
  onDisconnect?: ((button: HTMLElement) => void) | null;
}

const runIcons = {
  live: <ArcIcon size={18} />,
  done: <CheckIcon size={18} />,
  stopped: <CrossIcon size={18} />,
};

export function AppMenuCard(props: AppMenuCardProps) {
  const { name, icon, line, onOpen, onAccess, onActivity, ai, usedWeek, runs, ais } = props;
  return (
    <div class="mn">
      <header class="mn-hero">
        <span class="mn-face">{icon}</span>
        <h1 translate={false}>{name}</h1>
        <p class="mn-small">{line}</p>
      </header>
      <fieldset class="mn-tray" aria-label={name}>
        {onOpen && <TrayButton icon={<OpenIcon />} label="Open" onPick={onOpen} />}
        <TrayButton icon={<AccessIcon />} label="Access" onPick={onAccess} />
        <TrayButton icon={<PulseIcon />} label="Activity" onPick={onActivity} />
      </fieldset>
      {(ai || usedWeek) && (
        <dl class="mn-card">
          {ai && (
            <div class="mn-row">
              <dt>Runs on</dt>
              <dd>
                {ai.extra ?? (
                  <>
                    <AiMark kind={ai.id} name={ai.name} size={22} />
                    <span translate={false}>{ai.name}</span>
                  </>
                )}
              </dd>
            </div>
          )}
          {usedWeek && (
            <div class="mn-row">
              <dt>Used this week</dt>
              <dd>{usedWeek}</dd>
            </div>
          )}
        </dl>
      )}
      {runs.length > 0 && (
        <Section title="Recent activity" more={{ label: "See all", onPick: onActivity }}>
          {runs.map((run) => (
            <li key={run.key} class="mn-run">
              <button type="button" class="mn-row" onClick={run.onPick}>
                <span class="mn-tile" data-state={run.state}>
                  {runIcons[run.state]}
                </span>
                <span class="mn-words">
                  <b translate={run.literal ? false : undefined}>{run.title}</b>
                  <span class="mn-small">{run.sub}</span>
                </span>
                {run.state !== "live" && run.value && <span class="mn-value">{run.value}</span>}
              </button>
              {run.state === "live" && run.onStop && (
                <button type="button" class="mn-stop" disabled={run.stopping} onClick={run.onStop}>
                  Stop
                </button>
              )}
            </li>
          ))}
        </Section>
      )}
      {ais.length > 0 && (
        <Section title="AIs it can use">
          {ais.map((one) => (
            <li key={one.id} class="mn-row">
              <AiMark kind={one.id} name={one.name} size={30} />
              <span class="mn-words">
                <b translate={false}>{one.name}</b>
              </span>
              <CleanSwitch on={one.on} label={one.name} disabled={one.locked} onSet={() => one.onToggle()} />
            </li>
          ))}
        </Section>
      )}
      <PassportSetting {...props} />
      {(props.onStore || props.onDisconnect) && (
        <Section title="About">
          {props.onStore && (
            <li>
              <button type="button" class="mn-row" onClick={props.onStore}>
                <span class="mn-tile">
                  <ExploreIcon size={18} />
                </span>
                <span class="mn-words">
                  <b>View in Explore</b>
                  <span class="mn-small">Screenshots and what it does</span>
                </span>
                <span class="mn-chevron">
                  <ChevronIcon size={16} />
                </span>
              </button>
            </li>
          )}
          {props.onDisconnect && (
            <li>
              <button
                type="button"
                class="mn-row mn-out"
                onClick={({ currentTarget }) => props.onDisconnect?.(currentTarget)}
              >
                <span class="mn-tile">
                  <CrossIcon size={18} />
                </span>
                <span class="mn-words">
                  <b>Disconnect {name}</b>
                  <span class="mn-small">It can't run here until you connect it again</span>
                </span>
              </button>
            </li>
          )}
        </Section>
      )}
    </div>
  );
}

function TrayButton({ icon, label, onPick }: { icon: ComponentChildren; label: string; onPick: () => void }) {
  return (
    <button type="button" onClick={onPick}>
      {icon}
      <span>{label}</span>
    </button>
  );
}

interface SectionProps {
  title: string;
  more?: { label: string; onPick: () => void };
  children: ComponentChildren;
}

function Section({ title, more, children }: SectionProps) {
  return (
    <section class="mn-sec">
      <div class="mn-sec-head">
        <h2>{title}</h2>
        {more && (
          <button type="button" class="mn-more" onClick={more.onPick}>
            {more.label}
          </button>
        )}
      </div>
      <ul class="mn-card">{children}</ul>
    </section>
  );
}

function PassportSetting({ passport, onPassport }: AppMenuCardProps) {
  const id = useId();
  if (passport == null || !onPassport) return null;
  return (
    <Section title="Settings">
      <li class="mn-row">
        <span class="mn-tile">
          <PassportIcon size={18} />
        </span>
        <span class="mn-words">
          <b id={id}>Reads your Passport</b>
          <span class="mn-small">About you, at the start of each run</span>
        </span>
        <CleanSwitch on={passport} labelledBy={id} onSet={() => onPassport(!passport)} />
      </li>
    </Section>
  );
}
