// The page of an app outside the store layout: what it is, what runs, what it may use, and apps like it.
import type { ComponentChildren } from "preact";
import { useId } from "preact/hooks";
import { classes } from "../lib/classes.ts";
import type { Time } from "../lib/times.ts";
import { AiMark } from "../ui/AiMark.tsx";
import { ArrowRightIcon } from "../ui/icons.tsx";
import { LiveClock } from "../ui/LiveClock.tsx";
import { ListingIcon } from "../ui/tiles.tsx";
import { CapabilityIcon } from "./listingFacts.tsx";
import "./ConnectedAppSheet.css";

export interface SheetAction {
  label: string;
  run: () => void;
  disabled?: boolean;
}

export interface SheetFact {
  label: string;
  value: ComponentChildren;
  onPick?: () => void;
}

export interface SheetRun {
  key: string;
  /** The runtime id of the AI it ran on. */
  ai?: string | null;
  title: string;
  sub?: ComponentChildren;
  value?: ComponentChildren;
  bad?: boolean;
  onPick?: () => void;
}

export interface SheetApp {
  key: string;
  name: string;
  icon?: string | null;
  blurb?: string | null;
  /** The word on its button, such as "Get" or "Open". */
  action: string;
  onPick: () => void;
}

interface Props {
  name: string;
  icon?: string | null;
  /** Drawn in place of a missing icon; the name's first letter otherwise. */
  letter?: ComponentChildren;
  blurb?: ComponentChildren;
  /** Dims the blurb, as for an app that is no longer connected. */
  off?: boolean;
  facts?: readonly SheetFact[];
  primary?: SheetAction | null;
  secondary?: SheetAction | null;
  live?: { title: string; since: Time; onStop?: () => void; stopping?: boolean } | null;
  shots?: readonly string[];
  /** The colour behind the pictures. */
  tint?: string | null;
  about?: string | null;
  tags?: readonly string[];
  onAbout?: () => void;
  runs?: readonly SheetRun[];
  onRuns?: () => void;
  can?: readonly { label: string; value?: ComponentChildren }[];
  onCan?: () => void;
  more?: readonly SheetApp[];
  onMore?: () => void;
  info?: readonly { label: string; value: ComponentChildren }[];
}

function Block({ title, onMore, children }: { title: string; onMore?: () => void; children: ComponentChildren }) {
  return (
    <section class="cs-block">
      <h2 class="cs-head">
        {onMore ? (
          <button type="button" class="cs-head-go" onClick={onMore}>
            {title}
            <ArrowRightIcon />
          </button>
        ) : (
          title
        )}
      </h2>
      {children}
    </section>
  );
}

function Run({ run }: { run: SheetRun }) {
  const inside = (
    <>
      {run.ai ? <AiMark kind={run.ai} name={run.ai} /> : <span class="cs-run-none" aria-hidden="true" />}
      <span class="cs-run-words">
        <span class="cs-run-title">{run.title}</span>
        {run.sub != null && run.sub !== "" && <span class="cs-run-sub">{run.sub}</span>}
      </span>
      {run.value != null && run.value !== "" && (
        <span class={classes("cs-run-value", run.bad && "is-bad")}>{run.value}</span>
      )}
    </>
  );
  return run.onPick ? (
    <button type="button" class="cs-row cs-run" onClick={run.onPick}>
      {inside}
    </button>
  ) : (
    <div class="cs-row cs-run">{inside}</div>
  );
}

export function ConnectedAppSheet(props: Props) {
  const { name, icon, letter, blurb, off = false, facts = [], primary, secondary, live, shots = [] } = props;
  const { tint, about, tags = [], onAbout, runs = [], onRuns, can = [], onCan, more = [], onMore, info = [] } = props;
  const heading = useId();
  return (
    <article class="cs" aria-labelledby={heading}>
      <header class="cs-top">
        <span class="cs-mark">
          {icon || !letter ? <ListingIcon l={{ name, icon }} className="app-icon" /> : letter}
        </span>
        <div class="cs-who">
          <h1 id={heading} class="cs-name" translate={false}>
            {name}
          </h1>
          {blurb != null && blurb !== "" && <p class={classes("cs-blurb", off && "is-off")}>{blurb}</p>}
          {(primary || secondary) && (
            <div class="cs-acts">
              {primary && (
                <button type="button" class="btn btn-go cs-get" disabled={primary.disabled} onClick={primary.run}>
                  {primary.label}
                </button>
              )}
              {secondary && (
                <button type="button" class="btn cs-small" disabled={secondary.disabled} onClick={secondary.run}>
                  {secondary.label}
                </button>
              )}
            </div>
          )}
        </div>
      </header>

      {facts.length > 0 && (
        <div class="cs-facts" style={{ "--count": facts.length }}>
          {facts.map((fact) => {
            const words = (
              <>
                <span class="cs-fact-label">{fact.label}</span>
                <span class="cs-fact-value">{fact.value}</span>
              </>
            );
            return fact.onPick ? (
              <button key={fact.label} type="button" class="cs-fact" onClick={fact.onPick}>
                {words}
              </button>
            ) : (
              <div key={fact.label} class="cs-fact">
                {words}
              </div>
            );
          })}
        </div>
      )}

      {live && (
        <div class="cs-live">
          <span class="cs-live-dot" aria-hidden="true" />
          <span class="cs-live-title">{live.title}</span>
          <span class="cs-live-clock">
            <LiveClock since={live.since} />
          </span>
          {live.onStop && (
            <button type="button" class="btn cs-small" disabled={live.stopping} onClick={live.onStop}>
              {live.stopping ? "Stopping" : "Stop"}
            </button>
          )}
        </div>
      )}

      {shots.length > 0 && (
        <section
          class={classes("cs-shots", shots.length === 1 && "is-single")}
          aria-label={`Pictures of ${name}`}
          // biome-ignore lint/a11y/noNoninteractiveTabindex: the strip scrolls sideways, so the keyboard must reach it.
          tabIndex={0}
          style={tint ? { "--cs-tint": tint } : undefined}
        >
          {shots.map((shot) => (
            <img key={shot} src={shot} alt="" />
          ))}
        </section>
      )}

      {(about || tags.length > 0) && (
        <Block title="About this app" onMore={onAbout}>
          {about && <p class="cs-about">{about}</p>}
          {tags.length > 0 && (
            <ul class="cs-tags">
              {tags.map((tag) => (
                <li key={tag}>{tag}</li>
              ))}
            </ul>
          )}
        </Block>
      )}

      {runs.length > 0 && (
        <Block title="Recent activity" onMore={onRuns}>
          <div class="ms-rows">
            {runs.map((run) => (
              <Run key={run.key} run={run} />
            ))}
          </div>
        </Block>
      )}

      {can.length > 0 && (
        <Block title="What it can use" onMore={onCan}>
          <ul class="ms-rows">
            {can.map((item) => (
              <li key={item.label} class="cs-row cs-can">
                <span class="cs-can-icon" aria-hidden="true">
                  <CapabilityIcon words={item.label} kinds="fixed" />
                </span>
                <span class="cs-can-label">{item.label}</span>
                {item.value != null && item.value !== "" && <span class="cs-can-value">{item.value}</span>}
              </li>
            ))}
          </ul>
        </Block>
      )}

      {more.length > 0 && (
        <Block title="More apps" onMore={onMore}>
          <ul class="ms-rows">
            {more.map((app) => (
              <li key={app.key} class="cs-row cs-more">
                <ListingIcon l={app} className="cs-more-icon" />
                <span class="cs-run-words">
                  <span class="cs-run-title" translate={false}>
                    {app.name}
                  </span>
                  {app.blurb && <span class="cs-run-sub">{app.blurb}</span>}
                </span>
                <button
                  type="button"
                  class="btn cs-small"
                  aria-label={`${app.action} ${app.name}`}
                  onClick={app.onPick}
                >
                  {app.action}
                </button>
              </li>
            ))}
          </ul>
        </Block>
      )}

      {info.length > 0 && (
        <Block title="Information">
          <dl class="ms-rows cs-info">
            {info.map((item) => (
              <div key={item.label} class="cs-row">
                <dt>{item.label}</dt>
                <dd>{item.value}</dd>
              </div>
            ))}
          </dl>
        </Block>
      )}
    </article>
  );
}
