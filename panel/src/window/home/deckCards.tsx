// The deck home's cards: what runs now, the AI to mend, the machine that does not serve, and getting started.
import { useId, useState } from "preact/hooks";
import { Medal } from "../../badges/Medal.tsx";
import type { AiView } from "../../lib/ais.ts";
import type { Listing } from "../../lib/listings.ts";
import type { Run } from "../../lib/runs.ts";
import { readStored, writeStored } from "../../lib/storage.ts";
import { cleanTask } from "../../lib/taskText.ts";
import { useTimeout } from "../../lib/timers.ts";
import { AiMark } from "../../ui/AiMark.tsx";
import { CheckIcon, CloseIcon, LockIcon, PauseIcon } from "../../ui/icons.tsx";
import { LiveClock } from "../../ui/LiveClock.tsx";
import { BrandMark } from "../../ui/StateGlyph.tsx";
import { AppIcon } from "../../ui/tiles.tsx";
import { appNameOf, runtimeOf } from "../activity/activity.ts";
import { StopButton } from "../activity/RunRows.tsx";
import { aiNameOf } from "../activity/runPage.tsx";
import { useCopiedInvite } from "../hooks.ts";
import { suggestedListings, troubleWord } from "../model.ts";
import type { WindowView } from "../view.ts";
import { flipWords, type StartGroup, type StartPick, startGroups, startTitle } from "./deckRules.ts";
import { fixLabel, machineAction, startingSlowly, startPending, workingTitle } from "./homeRules.ts";
import "./deckParts.css";
import "./deckCards.css";

function RunRow({ view, run, others }: { view: WindowView; run: Run; others: number }) {
  const app = view.model.apps.find(({ id }) => id === run.appId);
  const appName = appNameOf(run, view.model.apps);
  const runtime = runtimeOf(run);
  const title = workingTitle(run, appName);
  const names = [appName, runtime && aiNameOf(view, runtime)].filter(Boolean).join(" · ");
  return (
    <li class="now-row">
      <button type="button" class="now-open" onClick={() => view.go({ set: { openRun: run.run } })}>
        <AppIcon app={{ name: appName ?? title, icon: app?.icon }} />
        <span class="rv-words">
          <b translate={cleanTask(run.head.task) ? false : undefined}>{title}</b>
          {others > 0 ? (
            <small>
              {appName ? <span translate={false}>{appName}</span> : "An app"} +{others} more
            </small>
          ) : (
            <small translate={false}>{names}</small>
          )}
        </span>
        <LiveClock since={run.head.at} />
      </button>
      <StopButton view={view} run={run} title={title} className="now-stop" />
    </li>
  );
}

/** What runs now: the newest run, a second tucked under it, and the way to the rest. */
export function RunningCard({ view }: { view: WindowView }) {
  const [open, setOpen] = useState(false);
  const { running, tone } = view.model;
  if (running.length === 0 || tone.tone !== "ok") return null;
  const [first, second] = running;
  const more = running.length - 1;
  return (
    <section class="now" data-open={open || undefined} aria-label="Running now">
      <ul class="now-rows">
        {first && <RunRow view={view} run={first} others={open ? 0 : more} />}
        {open && second && <RunRow view={view} run={second} others={0} />}
      </ul>
      {!open && second && <span class="now-under" aria-hidden="true" />}
      {more > 0 && (
        <div class="now-foot">
          {open && running.length > 2 && (
            <button type="button" class="rv-more" onClick={() => view.show("activity")}>
              See all {running.length}
            </button>
          )}
          <button type="button" class="rv-more" aria-expanded={open} onClick={() => setOpen(!open)}>
            {open ? "Show less" : `${more} more running`}
          </button>
        </div>
      )}
    </section>
  );
}

/** The AI that the tone says needs mending. */
export function FixCard({ view, waiting, onFix }: { view: WindowView; waiting: boolean; onFix: (ai: AiView) => void }) {
  const fix = view.model.tone.fix;
  const ai = fix && view.model.installed.find(({ id }) => id === fix.runtime);
  if (!fix || !ai) return null;
  return (
    <section class="home-card is-warn" aria-label={ai.name}>
      <AiMark kind={ai.id} name={ai.name} size={36} />
      <span class="home-card-words">
        <b translate={false}>{ai.name}</b>
        <small>{troubleWord(ai, fix)}</small>
      </span>
      <button type="button" class="btn btn-go" disabled={waiting} onClick={() => onFix(ai)}>
        {fixLabel(ai, fix)}
      </button>
    </section>
  );
}

/** A machine that does not serve, and what may start it again. */
export function MachineCard({ view }: { view: WindowView }) {
  const { model, props } = view;
  const { tone } = model;
  const slow = startingSlowly(props.status, tone);
  const pending = startPending({ slow, slowStart: view.slowStart });
  if (tone.fix || tone.tone === "ok" || pending || view.grace || model.installed.length === 0) return null;
  const act = machineAction(props.status, {
    grace: view.grace,
    slow,
    slowStart: view.slowStart,
    canReconnect: !!props.onReconnect,
  });
  return (
    <section class="home-card" aria-label={tone.text}>
      <span class="home-card-glyph" aria-hidden="true">
        {props.status?.paused ? <PauseIcon /> : <BrandMark />}
      </span>
      <span class="home-card-words">
        <b>{tone.text}</b>
        <small>{tone.reason}</small>
      </span>
      {act && (
        <button
          type="button"
          class="btn"
          disabled={props.busy}
          onClick={() => void (act.keepAwake ? props.onKeepAwake() : props.onReconnect())}
        >
          {act.label}
        </button>
      )}
    </section>
  );
}

const closedKey = "korvi.gsClosed";
const tutorialMs = 2200;

function Invite({ view, onClose }: { view: WindowView; onClose: () => void }) {
  const [copied, copy] = useCopiedInvite(view.copyInvite);
  return (
    <section class="gs gs-invite" aria-labelledby="gs-invite">
      <h2 id="gs-invite" class="gs-title">
        Invite a friend
      </h2>
      <button type="button" class="btn btn-go gs-copy" onClick={copy}>
        {copied ? "Copied — paste it to a friend" : "Copy an invite to Korvi"}
      </button>
      <button type="button" class="icon-btn gs-close" aria-label="Close" title="Close" onClick={onClose}>
        <CloseIcon />
      </button>
    </section>
  );
}

function Pick({ pick, waiting, onPick }: { pick: StartPick; waiting: boolean; onPick: (listing: Listing) => void }) {
  const tip = useId();
  const { listing } = pick;
  const picture = listing.previews?.[0] ?? listing.inUse;
  return (
    <li class="gs-pick">
      <button
        type="button"
        class="rv-pill gs-listing"
        aria-describedby={tip}
        aria-busy={waiting || undefined}
        onClick={() => onPick(listing)}
      >
        <AppIcon app={listing} />
        <span translate={false}>{pick.name}</span>
      </button>
      <span id={tip} class="gs-tip" role="tooltip">
        {picture ? <img src={picture} alt="" /> : <AppIcon app={listing} />}
        <b translate={false}>{listing.name}</b>
        {listing.kind && <small>{listing.kind}</small>}
        {listing.blurb && <span>{listing.blurb}</span>}
      </span>
    </li>
  );
}

function Steps({ view }: { view: WindowView }) {
  const { props, model } = view;
  const groups = startGroups(props.catalog, suggestedListings(props.catalog, model.apps, model.ais));
  const [chosen, setChosen] = useState<StartGroup | null>(null);
  const [tutorial, setTutorial] = useState<string | null>(null);
  useTimeout(
    () => {
      if (tutorial) props.onTutorial?.("get", tutorial);
      setTutorial(null);
    },
    tutorialMs,
    tutorial,
  );
  const both = groups.connect.length > 0 && groups.build.length > 0;
  const group = chosen ?? (groups.connect.length > 0 ? "connect" : "build");
  const done = model.installed.length > 0 ? 1 : 0;
  const pick = (listing: Listing) => {
    if (props.tutorials.includes(listing.id)) {
      if (!tutorial && props.onTutorial) setTutorial(listing.id);
      return;
    }
    view.go({ set: { openApp: listing.id } });
  };
  const other: StartGroup = group === "connect" ? "build" : "connect";
  const firstApp = model.badges?.find(({ id }) => id === "apps-1");
  return (
    <section class="gs" aria-labelledby="gs-title">
      <div class="gs-head">
        <h2 id="gs-title" class="gs-title">
          Get started
        </h2>
        <span class="gs-count">{done} of 2</span>
      </div>
      <ol class="gs-steps">
        <li class="gs-step" data-done={done > 0 || undefined}>
          <span class="gs-mark" aria-hidden="true">
            {done > 0 ? <CheckIcon /> : "1"}
          </span>
          <span class="gs-words">
            <b>Connect your first AI</b>
          </span>
        </li>
        <li class="gs-step is-now">
          <span class="gs-mark" aria-hidden="true">
            2
          </span>
          <span class="gs-words">
            <b>{startTitle(group)}</b>
            {!both && <small>Start with one of these.</small>}
            <ul class="gs-picks">
              {groups[group].map((one) => (
                <Pick key={one.listing.id} pick={one} waiting={tutorial === one.listing.id} onPick={pick} />
              ))}
            </ul>
            {both && (
              <button type="button" class="gs-flip" onClick={() => setChosen(other)}>
                {flipWords(group)}
              </button>
            )}
          </span>
        </li>
        <li class="gs-step is-locked">
          <span class="gs-mark" aria-hidden="true">
            <LockIcon />
          </span>
          <span class="gs-words">
            <b>{model.defaultAi ? `An app running on ${model.defaultAi.name}` : "An app running on your AI"}</b>
          </span>
          {firstApp && !firstApp.earned && (
            <span class="gs-medal">
              <Medal badge={firstApp} size="s" />
            </span>
          )}
        </li>
      </ol>
    </section>
  );
}

/** Getting started, until it is closed for good: the first steps, or once an app is paired, an invite. */
export function GetStartedCard({ view }: { view: WindowView }) {
  const [closed, setClosed] = useState(() => readStored(closedKey) === "1");
  if (closed) return null;
  const close = () => {
    writeStored(closedKey, "1");
    setClosed(true);
  };
  return view.model.apps.length > 0 ? <Invite view={view} onClose={close} /> : <Steps view={view} />;
}
