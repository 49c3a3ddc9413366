// Drawn only in the gallery: the page of one AI, its week, state, limits and settings, as a swipeable card or a ring.
import type { ComponentChildren } from "preact";
import { useEffect, useLayoutEffect, useRef, useState } from "preact/hooks";
import { type AiView, baseId } from "../lib/ais.ts";
import { classes } from "../lib/classes.ts";
import { leftOf, resetText, shownPercent, weekOrFirstWindow } from "../lib/limits.ts";
import { modelDisplay } from "../lib/modelNames.ts";
import { prefersReducedMotion } from "../lib/motion.ts";
import type { LimitWindow } from "../lib/status.ts";
import { useUsageShown } from "../lib/stores.ts";
import { agoText } from "../lib/times.ts";
import { avatarHue, entryOf } from "../lib/words.ts";
import { CleanSwitch } from "../ui/cleanParts.tsx";
import { ChartIcon, CheckIcon, ChevronRightIcon, ClockIcon, PlusIcon } from "../ui/icons.tsx";
import { type ListOption, ListPicker } from "../ui/ListPicker.tsx";
import { initialOf, LogoTile } from "../ui/tiles.tsx";
import { dragOffset, type Side, type Swiper, swiper as sharedSwiper } from "./aiSwipe.ts";
import "./AiDetailPage.css";

/** The account is the login's name, where an AI has several. */
export type AiEntry = AiView & { account?: string | null };

export interface Picker {
  value: string;
  options: readonly ListOption<string>[];
  onPick: (value: string) => void;
}

export interface AiAct {
  id: "start" | "signin" | "ask" | "default" | "usage" | "perm";
  icon?: ComponentChildren;
  label: string;
  onPick: () => void;
  on?: boolean;
}

export interface Account {
  id: string;
  label: string;
  plan: string | null;
}

export interface WeekStats {
  tasks: number;
  apps: readonly { id: string; name: string; icon?: string | null }[];
  /** Milliseconds since 1970. */
  last: number | null;
}

export interface AiDetailPageProps {
  ai: AiEntry;
  card?: boolean;
  parts?: readonly string[];
  onPart?: (part: string) => void;
  using?: string | null;
  allowedSaid?: string | null;
  model?: Picker | null;
  long?: { on: boolean; onToggle: () => void } | null;
  effort?: Picker | null;
  busy?: boolean;
  onGetModels?: (() => void) | null;
  acts?: readonly AiAct[] | null;
  usageView?: ComponentChildren;
  accounts?: readonly Account[] | null;
  onPickAccount?: (id: string) => void;
  onAddAccount?: (() => void) | null;
  recent?: ComponentChildren;
  weekStats?: WeekStats | null;
  onSignOut?: (() => void) | null;
  nearby?: { prev: AiEntry | null; next: AiEntry | null; at: number; of: number } | null;
  onOther?: (id: string) => void;
  /** Tests lend their own; the page shares one across its draws. */
  swiper?: Swiper;
}

// Words and figures, pure.

export const planLabel = (ai: Pick<AiEntry, "account" | "plan">) =>
  [ai.account, ai.plan?.replace(/ plan$/i, "")].filter(Boolean).join(" · ") || null;

export function stateLine(ai: AiEntry): string {
  if (ai.installed) {
    if (ai.stopped) return "Installed, not running";
    if (ai.updateTo) return "Out of date";
    if (ai.authenticated === false) return ai.notSetUp ? "Not set up" : "Signed out";
    return ai.costClass === "user-hardware" ? "Runs on this computer" : "";
  }
  if (ai.foundHere != null) return `On this computer${ai.foundHere ? ` · v${ai.foundHere}` : ""}`;
  if (ai.known && !ai.known.supported) return "Not on this computer";
  return ai.known?.blurb ?? "Not on this machine";
}

const isUnusable = (ai: AiEntry) => Boolean((ai.known && !ai.known.supported) || !ai.installed || ai.notSetUp);

const signedOutWarning = (ai: AiEntry) => ai.installed && ai.authenticated === false && !ai.notSetUp;

const skins = {
  "claude-code": "claude",
  claude: "claude",
  codex: "codex",
  gemini: "gemini",
  "gemini-cli": "gemini",
  "cursor-agent": "cursor",
  grok: "grok",
  ollama: "ollama",
  opencode: "opencode",
};

export const skinOf = (id: string) => entryOf(skins, baseId(id)) ?? "indigo";

const isLow = (left: number) => left <= 10;

/** "Last used" of the week: the relative time without " ago". */
export function lastUsed(last: number | null, now = Date.now()): string {
  if (last == null) return "–";
  const ago = agoText(last, now);
  return ago === "just now" ? "Now" : ago.replace(/ ago$/, "");
}

export function appNames(names: readonly string[]): string {
  if (names.length <= 2) return names.join(" and ");
  return `${names[0]}, ${names[1]} and ${names.length - 2} more`;
}

/** The word alone, without the count: the page draws the figure apart. */
const oneOrMany = (count: number, one: string, many: string) => (count === 1 ? one : many);

const withoutWeekly = (label: string | undefined) => (label ?? "").replace(/^Weekly · /, "");

/** The windows besides the week's, lowest first. */
function otherWindows(windows: readonly LimitWindow[], week: LimitWindow | null) {
  return windows
    .filter((window) => window !== week && leftOf(window) !== null)
    .sort((a, b) => (leftOf(a) ?? 0) - (leftOf(b) ?? 0));
}

export const dotsOf = (at: number, of: number) =>
  of > 1 ? Array.from({ length: Math.min(of, 6) }, (_, dot) => dot === Math.min(at, 5)) : [];

const windowsOf = (ai: AiEntry) => ai.limits?.windows ?? [];

// Small views.

function Figure({ left, className }: { left: number; className: string }) {
  const [used, flip] = useUsageShown();
  return (
    <button
      type="button"
      class={classes(className, isLow(left) && "is-low")}
      aria-label={
        used
          ? `${shownPercent(left, true)}% used, show what is left`
          : `${shownPercent(left, false)}% left, show what is used`
      }
      onClick={flip}
    >
      {shownPercent(left, used)}%
    </button>
  );
}

function Row({ said, sub, end, onPick, disabled }: RowBits) {
  const inner = (
    <>
      <span class="ai-detail-row-words">
        <span class="ai-detail-row-said">{said}</span>
        {sub && <span class="ai-detail-row-sub">{sub}</span>}
      </span>
      {end}
    </>
  );
  if (!onPick) return <div class="ai-detail-row">{inner}</div>;
  return (
    <button type="button" class="ai-detail-row is-button" disabled={disabled} onClick={onPick}>
      {inner}
    </button>
  );
}

interface RowBits {
  said: ComponentChildren;
  sub?: ComponentChildren;
  end?: ComponentChildren;
  onPick?: (() => void) | null;
  disabled?: boolean;
}

type Open = "model" | "effort" | null;

function SettingsRows(props: AiDetailPageProps & { open: Open; setOpen: (open: Open) => void }) {
  const { ai, parts = [], onPart, using, allowedSaid, model, long, effort, busy = false, open, setOpen } = props;
  if (parts.length === 0 && !model && !effort) return null;
  const opener = (which: "model" | "effort") => (wanted: boolean) => setOpen(wanted ? which : null);
  const partValue = (part: string) => {
    if (part !== "Models") return null;
    if (allowedSaid) return allowedSaid;
    if (using && ai.choosesModel) return modelDisplay(using).name;
    return using ?? null;
  };
  const pickerOf = (which: "model" | "effort", label: string, picker: Picker, translate?: boolean) => (
    <ListPicker
      label={label}
      value={picker.value}
      options={picker.options}
      onPick={picker.onPick}
      open={open === which}
      onOpen={opener(which)}
      disabled={busy}
      translate={translate}
    />
  );
  return (
    <div class="ai-detail-rows">
      {model && (
        <Row said="Default model" sub="When an app doesn't pick one" end={pickerOf("model", "Model", model, false)} />
      )}
      {model && long && (
        <Row
          said="1M context"
          end={<CleanSwitch label="1M context" on={long.on} disabled={busy} onSet={long.onToggle} />}
        />
      )}
      {effort && <Row said="Effort" sub="For every run" end={pickerOf("effort", "Effort", effort)} />}
      {parts.map((part) => {
        const value = partValue(part);
        return (
          <Row
            key={part}
            said={part === "Models" && allowedSaid ? "Allowed models" : part}
            end={
              <>
                {value && (
                  <span class="ai-detail-row-value" translate={false}>
                    {value}
                  </span>
                )}
                <ChevronRightIcon />
              </>
            }
            onPick={() => onPart?.(part)}
          />
        );
      })}
    </div>
  );
}

// The card form.

function MainCard({ ai }: { ai: AiEntry }) {
  const [used] = useUsageShown();
  const week = weekOrFirstWindow(ai.limits);
  const left = leftOf(week);
  const plan = planLabel(ai);
  let body: ComponentChildren;
  if (week && left !== null) {
    const shown = shownPercent(left, used);
    body = (
      <div class="nb-week">
        <Figure left={left} className="nb-figure" />
        <span class="nb-words">{used ? "used this week" : "left this week"}</span>
        {week.resetsAt != null && <span class="nb-reset">{resetText(week.resetsAt).replace(/^Resets in /, "")}</span>}
        <span class="nb-bar" aria-hidden="true">
          <span class="nb-fill" style={{ width: `${shown}%` }} />
        </span>
      </div>
    );
  } else if (ai.installed && !ai.stopped && ai.choosesModel) {
    body = (
      <div class="nb-week">
        <span class="nb-figure is-still">{ai.models.length}</span>
        <span class="nb-words">{ai.models.length === 1 ? "model on this computer" : "models on this computer"}</span>
        <span class="nb-reset">Free</span>
      </div>
    );
  } else {
    const costs = isUnusable(ai) && ai.known?.supported ? ai.known.costs : null;
    body = (
      <div class="nb-state">
        <span class="nb-state-line">{stateLine(ai) || "Ready"}</span>
        {costs && <span class="nb-costs">{costs}</span>}
      </div>
    );
  }
  return (
    <article class="nb-card is-main" data-skin={skinOf(ai.id)}>
      <Who ai={ai} plan={plan} />
      {body}
    </article>
  );
}

function Who({ ai, plan }: { ai: AiEntry; plan: string | null }) {
  return (
    <div class="nb-who">
      <span class="nb-logo">
        <LogoTile id={baseId(ai.id)} name={ai.name} />
      </span>
      <span class="nb-names">
        <span class="nb-name" translate={false}>
          {ai.name}
        </span>
        {plan && (
          <span class="nb-plan" translate={false}>
            {plan}
          </span>
        )}
      </span>
    </div>
  );
}

function PeekCard({ ai, side, onPick }: { ai: AiEntry; side: Side; onPick: () => void }) {
  const [used] = useUsageShown();
  const week = windowsOf(ai).find((window) => window.kind === "weekly" && !window.id?.includes(":"));
  const left = leftOf(week);
  return (
    <button
      type="button"
      class={classes("nb-card nb-peek", `is-${side}`)}
      data-skin={skinOf(ai.id)}
      aria-label={`${side === "next" ? "Next" : "Previous"} AI: ${ai.name}`}
      onClick={onPick}
    >
      <Who ai={ai} plan={planLabel(ai)} />
      {left !== null && (
        <span class="nb-peek-week">
          <span class="nb-peek-figure">{shownPercent(left, used)}%</span> {used ? "used this week" : "left this week"}
        </span>
      )}
    </button>
  );
}

function Band(props: AiDetailPageProps) {
  const { ai, nearby, accounts, onPickAccount, onOther, swiper = sharedSwiper } = props;
  const [offset, setOffset] = useState(0);
  const [still, setStill] = useState(false);
  const drag = useRef<{ id: number; x: number; held: boolean } | null>(null);
  const rail = useRef<HTMLDivElement>(null);
  const prev = nearby?.prev ?? null;
  const next = nearby?.next ?? null;
  const sides = { prev: Boolean(prev), next: Boolean(next) };
  const go = (side: Side) => {
    const to = side === "next" ? next : prev;
    if (to) onOther?.(to.id);
  };
  // Attached before paint, so that a gesture under way finds this draw's neighbours.
  useLayoutEffect(() => {
    swiper.attach({
      sides,
      go,
      setOffset: (at, resting) => {
        setStill(resting || prefersReducedMotion());
        setOffset(at);
      },
    });
  });
  useEffect(() => () => swiper.attach(null), [swiper]);
  useEffect(() => {
    const element = rail.current;
    if (!element) return;
    const onWheel = (event: WheelEvent) => {
      if (swiper.onWheel(event.deltaX, event.deltaY)) event.preventDefault();
    };
    element.addEventListener("wheel", onWheel, { passive: false });
    return () => element.removeEventListener("wheel", onWheel);
  }, [swiper]);

  const behind = (accounts ?? []).filter((account) => account.id !== ai.id).slice(0, 2);
  const onDown = (event: PointerEvent) => {
    const target = event.target as Element;
    if (swiper.isLocked() || target.closest(".nb-peek, .nb-behind")) return;
    drag.current = { id: event.pointerId, x: event.clientX, held: false };
    setStill(true);
  };
  const onMove = (event: PointerEvent) => {
    if (drag.current?.id !== event.pointerId) return;
    const distance = event.clientX - drag.current.x;
    // Held only once it moves, so that a press on the card's own buttons stays a click.
    if (!drag.current.held && Math.abs(distance) > 3) {
      drag.current.held = true;
      (event.currentTarget as HTMLElement).setPointerCapture?.(event.pointerId);
    }
    setOffset(dragOffset(distance, sides));
  };
  const onUp = (event: PointerEvent) => {
    if (drag.current?.id !== event.pointerId) return;
    const distance = event.clientX - drag.current.x;
    drag.current = null;
    setStill(false);
    swiper.release(distance);
  };
  const onCancel = () => {
    drag.current = null;
    setStill(false);
    setOffset(0);
  };
  const dots = dotsOf(nearby?.at ?? 0, nearby?.of ?? 0);
  return (
    <div class="nb-band">
      <div
        ref={rail}
        class={classes("nb-rail", still && "is-still")}
        data-behind={behind.length}
        style={{ transform: `translateX(${offset}px)` }}
        onPointerDown={onDown}
        onPointerMove={onMove}
        onPointerUp={onUp}
        onPointerCancel={onCancel}
      >
        {prev && <PeekCard ai={prev} side="prev" onPick={() => swiper.switchTo("prev")} />}
        {behind.map((account, at) => (
          <button
            key={account.id}
            type="button"
            class="nb-card nb-behind"
            style={{ "--n": behind.length - at }}
            data-skin={skinOf(ai.id)}
            onClick={() => onPickAccount?.(account.id)}
          >
            <Who ai={ai} plan={[account.label, account.plan].filter(Boolean).join(" · ")} />
          </button>
        ))}
        <MainCard ai={ai} />
        {next && <PeekCard ai={next} side="next" onPick={() => swiper.switchTo("next")} />}
      </div>
      {dots.length > 0 && (
        <div class="nb-dots" aria-label={`AI ${(nearby?.at ?? 0) + 1} of ${nearby?.of}`} role="img">
          {dots.map((lit, dot) => (
            <span key={dot} class={classes("nb-dot", lit && "is-lit")} />
          ))}
        </div>
      )}
    </div>
  );
}

type Tab = "Overview" | "Usage" | "Settings";

function Tabs({ ai, tabs, tab, onTab }: { ai: AiEntry; tabs: Tab[]; tab: Tab; onTab: (tab: Tab) => void }) {
  const onKey = (event: KeyboardEvent) => {
    const step = { ArrowLeft: -1, ArrowRight: 1 }[event.key];
    if (!step) return;
    event.preventDefault();
    const to = tabs[(tabs.indexOf(tab) + step + tabs.length) % tabs.length] ?? tab;
    onTab(to);
    (event.currentTarget as HTMLElement).querySelector<HTMLElement>(`[data-tab="${to}"]`)?.focus();
  };
  return (
    <div class="ai-detail-tabs" role="tablist" aria-label={ai.name} tabIndex={-1} onKeyDown={onKey}>
      {tabs.map((one) => (
        <button
          key={one}
          type="button"
          role="tab"
          data-tab={one}
          class="ai-detail-tab"
          aria-selected={one === tab}
          tabIndex={one === tab ? 0 : -1}
          onClick={() => onTab(one)}
        >
          {one}
        </button>
      ))}
    </div>
  );
}

function Overview({ ai, weekStats, recent }: AiDetailPageProps) {
  const [used] = useUsageShown();
  const week = weekOrFirstWindow(ai.limits);
  const others = otherWindows(windowsOf(ai), week);
  const apps = weekStats?.apps ?? [];
  return (
    <>
      {weekStats && !isUnusable(ai) && (
        <section class="ai-detail-section">
          <h2 class="ai-detail-heading">This week</h2>
          <dl class="ai-detail-stats">
            <div>
              <dd>{weekStats.tasks}</dd>
              <dt>{oneOrMany(weekStats.tasks, "Task", "Tasks")}</dt>
            </div>
            <div>
              <dd>{apps.length}</dd>
              <dt>{oneOrMany(apps.length, "App", "Apps")}</dt>
            </div>
            <div>
              <dd>{lastUsed(weekStats.last)}</dd>
              <dt>Last used</dt>
            </div>
          </dl>
          {apps.length > 0 && (
            <div class="ai-detail-apps">
              <span class="ai-detail-marks" aria-hidden="true">
                {apps.slice(0, 4).map((app) =>
                  app.icon ? (
                    <img key={app.id} class="ai-detail-mark" src={app.icon} alt="" />
                  ) : (
                    <span key={app.id} class="ai-detail-mark" style={avatarHue(app.name)}>
                      {initialOf(app.name)}
                    </span>
                  ),
                )}
              </span>
              <span class="ai-detail-app-names" translate={false}>
                {appNames(apps.map((app) => app.name))}
              </span>
            </div>
          )}
        </section>
      )}
      {recent}
      {others.length > 0 && (
        <section class="ai-detail-section">
          <h2 class="ai-detail-heading">Limits</h2>
          <ul class="ai-detail-limits">
            {others.map((window) => {
              const left = leftOf(window) ?? 0;
              return (
                <li key={window.id ?? window.label} class={classes("ai-detail-limit", isLow(left) && "is-low")}>
                  <span class="ai-detail-badge" style={{ "--p": 100 - left }} aria-hidden="true">
                    {window.kind === "weekly" ? <ClockIcon /> : <ChartIcon />}
                  </span>
                  <span class="ai-detail-row-words">
                    <span class="ai-detail-row-said">{withoutWeekly(window.label)}</span>
                    {window.resetsAt != null && (
                      <span class="ai-detail-row-sub">
                        {isLow(left) && "Nearly out · "}
                        {resetText(window.resetsAt)}
                      </span>
                    )}
                  </span>
                  <span class="ai-detail-row-value">
                    {shownPercent(left, used)}% {used ? "used" : "left"}
                  </span>
                </li>
              );
            })}
          </ul>
        </section>
      )}
    </>
  );
}

function Settings(props: AiDetailPageProps & { open: Open; setOpen: (open: Open) => void }) {
  const { ai, acts, accounts, onPickAccount, onAddAccount, onSignOut, busy = false } = props;
  const makeDefault = acts?.find((act) => act.id === "default");
  return (
    <>
      {makeDefault && (
        <div class="ai-detail-rows">
          <Row
            said="Default AI"
            end={
              makeDefault.on ? (
                <span class="ai-detail-row-value is-yes">
                  Yes <CheckIcon />
                </span>
              ) : (
                <span class="ai-detail-row-value is-act">Make default</span>
              )
            }
            onPick={makeDefault.on ? null : makeDefault.onPick}
          />
        </div>
      )}
      <SettingsRows {...props} />
      {(accounts?.length || onAddAccount) && (
        <section class="ai-detail-section">
          <h2 class="ai-detail-heading">Accounts</h2>
          <div class="ai-detail-rows">
            {(accounts ?? []).map((account) => {
              const current = account.id === ai.id;
              return (
                <Row
                  key={account.id}
                  said={
                    <span class="ai-detail-account">
                      <LogoTile id={baseId(account.id)} name={ai.name} />
                      <span translate={false}>{account.label}</span>
                    </span>
                  }
                  sub={account.plan && <span translate={false}>{account.plan}</span>}
                  end={current ? <CheckIcon /> : <ChevronRightIcon />}
                  onPick={current ? null : () => onPickAccount?.(account.id)}
                />
              );
            })}
            {onAddAccount && (
              <Row
                said="Add another account"
                sub="A work or personal login, kept apart"
                end={<PlusIcon />}
                onPick={onAddAccount}
              />
            )}
          </div>
          <p class="ai-detail-note">Each app uses one account. Korvi never switches when one runs out.</p>
        </section>
      )}
      {onSignOut && (
        <button type="button" class="btn ai-detail-sign-out" disabled={busy} onClick={onSignOut}>
          Sign out
        </button>
      )}
    </>
  );
}

function CardPage(props: AiDetailPageProps & { open: Open; setOpen: (open: Open) => void }) {
  const { ai, acts, usageView, onGetModels } = props;
  const [tab, setTab] = useState<Tab>("Overview");
  const usage = acts?.find((act) => act.id === "usage");
  // Only a new AI asks again.
  useEffect(() => {
    usage?.onPick();
  }, [ai.id]);
  const week = weekOrFirstWindow(ai.limits);
  const usable = !isUnusable(ai);
  const tabs: Tab[] = usageView ? ["Overview", "Usage", "Settings"] : ["Overview", "Settings"];
  const shownTab = tabs.includes(tab) && usable ? tab : "Overview";
  const start = acts?.find((act) => act.id === "signin") ?? acts?.find((act) => act.id === "start");
  const line = stateLine(ai);
  const content = (
    <>
      {line && week && <p class={classes("ai-detail-state", signedOutWarning(ai) && "is-warn")}>{line}</p>}
      {shownTab === "Overview" && <Overview {...props} />}
      {shownTab === "Usage" && usageView}
      {shownTab === "Settings" && <Settings {...props} />}
    </>
  );
  return (
    <div class="ai-detail is-card" data-skin={skinOf(ai.id)}>
      <Band {...props} />
      {usable && (
        <>
          <Tabs ai={ai} tabs={tabs} tab={shownTab} onTab={setTab} />
          {(start || (!week && ai.choosesModel && onGetModels)) && (
            <div class="ai-detail-acts">
              {start && (
                <button type="button" class="btn btn-go" onClick={start.onPick}>
                  {start.icon}
                  {start.label}
                </button>
              )}
              {!week && ai.choosesModel && onGetModels && (
                <button type="button" class="btn" onClick={onGetModels}>
                  Get models
                </button>
              )}
            </div>
          )}
        </>
      )}
      {usable ? (
        <div class="ai-detail-body" role="tabpanel" aria-label={shownTab}>
          {content}
        </div>
      ) : (
        <div class="ai-detail-body">{content}</div>
      )}
    </div>
  );
}

// The sky form.

const ringRadius = 92;
const ringLength = 2 * Math.PI * ringRadius;

function SkyPage(props: AiDetailPageProps & { open: Open; setOpen: (open: Open) => void }) {
  const { ai, onGetModels } = props;
  const [used] = useUsageShown();
  const week = weekOrFirstWindow(ai.limits);
  const left = leftOf(week);
  const shown = left === null ? null : shownPercent(left, used);
  const line = stateLine(ai);
  const others = otherWindows(windowsOf(ai), week);
  const count = ai.models.length;
  return (
    <div class="ai-detail is-sky" style={avatarHue(ai.name)}>
      <div class="ai-sky-stage">
        <svg class="ai-sky-ring" viewBox="0 0 210 210" width="210" height="210" aria-hidden="true">
          {shown !== null && (
            <>
              <circle class="ai-sky-track" cx="105" cy="105" r={ringRadius} />
              <circle
                class="ai-sky-arc"
                cx="105"
                cy="105"
                r={ringRadius}
                stroke-dasharray={`${(ringLength * shown) / 100} ${ringLength}`}
                transform="rotate(-90 105 105)"
              />
            </>
          )}
        </svg>
        <span class="ai-sky-art">
          <LogoTile id={baseId(ai.id)} name={ai.name} />
        </span>
        {shown === null &&
          ai.choosesModel &&
          ai.models.slice(0, 6).map((model, at) => (
            <span key={model} class="ai-sky-model" style={{ "--at": at }} aria-hidden="true">
              {initialOf(modelDisplay(model).name)}
            </span>
          ))}
      </div>
      <div class="ai-sky-sheet">
        <h1 class="ai-sky-name" translate={false}>
          {ai.name}
        </h1>
        {(ai.plan || ai.version) && (
          <p class="ai-sky-plan" translate={false}>
            {[ai.plan, ai.version].filter(Boolean).join(" · ")}
          </p>
        )}
        {line && <p class={classes("ai-detail-state", signedOutWarning(ai) && "is-warn")}>{line}</p>}
        {left !== null && week ? (
          <p class="ai-sky-week">
            <Figure left={left} className="ai-sky-figure" />
            <span>
              {used ? "of the week used" : "of the week left"}
              {week.resetsAt != null && ` · ${resetText(week.resetsAt).replace(/^Resets/, "resets")}`}
            </span>
          </p>
        ) : (
          ai.choosesModel && (
            <p class="ai-sky-week">
              <span>
                {count === 0
                  ? "No models yet"
                  : count === 1
                    ? "1 model on this computer"
                    : `${count} models on this computer`}
              </span>
              {onGetModels && (
                <button type="button" class="btn" onClick={onGetModels}>
                  Get models
                </button>
              )}
            </p>
          )
        )}
        {others.length > 0 && (
          <ul class="ai-sky-pills">
            {others.map((window) => {
              const windowLeft = leftOf(window) ?? 0;
              return (
                <li key={window.id ?? window.label} class={classes("ai-sky-pill", isLow(windowLeft) && "is-low")}>
                  {withoutWeekly(window.label)} {shownPercent(windowLeft, used)}%
                </li>
              );
            })}
          </ul>
        )}
        <SettingsRows {...props} />
      </div>
    </div>
  );
}

export function AiDetailPage(props: AiDetailPageProps) {
  const [open, setOpen] = useState<Open>(null);
  return props.card ? (
    <CardPage {...props} open={open} setOpen={setOpen} />
  ) : (
    <SkyPage {...props} open={open} setOpen={setOpen} />
  );
}
