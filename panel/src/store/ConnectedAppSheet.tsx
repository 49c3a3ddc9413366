// The page of an app outside the store layout: what it is, what runs, what it may use, and apps like it.
import type { ComponentChildren } from "preact";
import { useId } from "preact/hooks";
import { classes } from "../lib/classes.ts";
import type { Time } from "../lib/times.ts";
import { AiMark } from "../ui/AiMark.tsx";
import { LiveClock } from "../ui/LiveClock.tsx";
import { ListingIcon } from "../ui/tiles.tsx";
import { CapabilityIcon } from "./listingFacts.tsx";
import { safePicture } from "./outsideListings.ts";
import { AppTop, HeadedBlock, PictureStrip } from "./storeParts.tsx";
import "./ConnectedAppSheet.css";

interface SheetAction {
  label: string;
  run: () => void;
  disabled?: boolean;
}

export interface SheetFact {
  label: string;
  value: ComponentChildren;
  onPick?: () => void;
}

interface SheetRun {
  key: string;
  /** The runtime id of the AI it ran on. */
  ai?: string | null;
  title: string;
  sub?: ComponentChildren;
  value?: ComponentChildren;
  bad?: boolean;
  onPick?: () => void;
}

interface SheetApp {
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
      <AppTop
        mark={
          <span class="cs-mark">
            {safePicture(icon) || !letter ? (
              <ListingIcon l={{ name, icon: safePicture(icon) }} className="app-icon" />
            ) : (
              letter
            )}
          </span>
        }
        name={name}
        headingId={heading}
        line={blurb}
        off={off}
        acts={
          (primary || secondary) && (
            <>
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
            </>
          )
        }
      />

      {facts.length > 0 && (
        <div class="st-facts" style={{ "--count": facts.length }}>
          {facts.map((fact) => {
            const words = (
              <>
                <span class="st-fact-label">{fact.label}</span>
                <span class="st-fact-value">{fact.value}</span>
              </>
            );
            return fact.onPick ? (
              <button key={fact.label} type="button" class="st-fact" onClick={fact.onPick}>
                {words}
              </button>
            ) : (
              <div key={fact.label} class="st-fact">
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

      <PictureStrip shots={shots} label={`Pictures of ${name}`} className="cs-shots" tint={tint} />

      {(about || tags.length > 0) && (
        <HeadedBlock title="About this app" onMore={onAbout}>
          {about && <p class="cs-about">{about}</p>}
          {tags.length > 0 && (
            <ul class="cs-tags">
              {tags.map((tag) => (
                <li key={tag}>{tag}</li>
              ))}
            </ul>
          )}
        </HeadedBlock>
      )}

      {runs.length > 0 && (
        <HeadedBlock title="Recent activity" onMore={onRuns}>
          <div class="ms-rows">
            {runs.map((run) => (
              <Run key={run.key} run={run} />
            ))}
          </div>
        </HeadedBlock>
      )}

      {can.length > 0 && (
        <HeadedBlock title="What it can use" onMore={onCan}>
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
        </HeadedBlock>
      )}

      {more.length > 0 && (
        <HeadedBlock title="More apps" onMore={onMore}>
          <ul class="ms-rows">
            {more.map((app) => (
              <li key={app.key} class="cs-row cs-more">
                <ListingIcon l={{ name: app.name, icon: safePicture(app.icon) }} className="cs-more-icon" />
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
        </HeadedBlock>
      )}

      {info.length > 0 && (
        <HeadedBlock title="Information">
          <dl class="ms-rows cs-info">
            {info.map((item) => (
              <div key={item.label} class="cs-row">
                <dt>{item.label}</dt>
                <dd>{item.value}</dd>
              </div>
            ))}
          </dl>
        </HeadedBlock>
      )}
    </article>
  );
}
