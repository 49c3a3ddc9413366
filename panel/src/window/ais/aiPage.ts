// Which AI an AI page shows, its tabs and which view it takes, and the words and figures around it.

import { type AiView, aiState, canChooseModel, costWords } from "../../lib/ais.ts";
import { shownPercent, usedOf, weeklyWindow } from "../../lib/limits.ts";
import type { Run } from "../../lib/runs.ts";
import type { LimitWindow } from "../../lib/status.ts";
import { hostOf } from "../../lib/words.ts";
import { accountPlan } from "../home/homeRules.ts";
import { isSignedOut, type WindowModel } from "../model.ts";
import type { Nav } from "../navigation.ts";

export type AiTab = "Set up" | "Get it" | "Overview" | "Models" | "Permissions";

/** The AI screen on its set-up wizard, the AI limits pane, or the AI screen with its tabs. */
export type AiShows = "setup" | "limits" | "screen";

export interface AiPage {
  ai: AiView;
  tabs: AiTab[];
  tab: AiTab;
  /** On its first tab, the AI's main view. */
  first: boolean;
  shows: AiShows;
  /** Not on this machine, or here but never set up: the header holds only its band and menu. */
  settingUp: boolean;
}

/** A local runtime chooses among the models it holds. */
export const isLocal = (ai: Pick<AiView, "choosesModel">) => ai.choosesModel;

const needsNoSignIn = ({ known }: Pick<AiView, "known">) => !known?.signIn && !!known?.signInNote;

const isUsable = (ai: AiView) => ai.installed && (ai.authenticated === true || needsNoSignIn(ai));

/** Known to the catalogue, but not something Korvi can run yet. */
export const comingSoon = ({ known }: Pick<AiView, "known">) => !!known && !known.supported;

/** `settingUp`: its wizard has shown, and keeps its tab while the page is open. */
export function aiTabs(ai: AiView, settingUp = false): AiTab[] {
  const tabs: AiTab[] = [];
  if (ai.known && (settingUp || !isUsable(ai))) tabs.push(ai.installed ? "Set up" : "Get it");
  tabs.push("Overview");
  if (canChooseModel(ai)) tabs.push("Models");
  if (ai.installed) tabs.push("Permissions");
  return tabs;
}

/** A supported AI that still has to be got or set up; one that needs no sign-in is set up once it is here. */
const wantsSetup = (ai: AiView) =>
  !!ai.known?.supported && (!ai.installed || ai.notSetUp) && !(ai.installed && needsNoSignIn(ai));

function findAi(model: Pick<WindowModel, "ais" | "missing">, id: string): AiView | null {
  return model.ais.find((ai) => ai.id === id) ?? model.missing.find((ai) => ai.id === id) ?? null;
}

type PageView = { nav: Nav; model: Pick<WindowModel, "ais" | "missing"> };

export function aiPageOf({ nav, model }: PageView): AiPage | null {
  const ai = nav.openAi ? findAi(model, nav.openAi) : null;
  if (!ai) return null;
  // Once shown, the wizard stays for its AI, so that the person sees it turn ready.
  const wizard = wantsSetup(ai) || nav.setupAi === ai.id;
  const tabs = aiTabs(ai, wizard);
  const tab = tabs.find((name) => name === nav.aiTab) ?? tabs[0] ?? "Overview";
  const first = tab === tabs[0];
  const settingUp = !ai.installed || ai.notSetUp;
  let shows: AiShows = "screen";
  if (wizard && first) shows = "setup";
  else if (!settingUp && first && !nav.usageOpen && !nav.gettingRuntime) shows = "limits";
  return { ai, tabs, tab, first, shows, settingUp };
}

/** The limits pane shows: the frame lays it over the window. */
export const aiOverlay = (view: PageView) => aiPageOf(view)?.shows === "limits";

// The AI page's header.

export function stateLine(ai: AiView): string {
  // One that Korvi can't run yet is told by what it runs on.
  if (ai.known && comingSoon(ai)) return ai.known.pays;
  if (!ai.installed) return ai.known?.blurb ?? "Not on this machine.";
  if (ai.stopped) return "Installed, but not running right now.";
  if (ai.updateTo) return `Installed here, but too old for Korvi (needs ${ai.updateTo}), so nothing is sent to it.`;
  if (isSignedOut(ai) && ai.notSetUp) return "Installed here, and not set up yet. Sign in to let your apps use it.";
  if (isSignedOut(ai)) return "Installed here, and signed out, so nothing is sent to it.";
  if (isLocal(ai)) return "Runs on this computer. Nothing it answers leaves the machine.";
  return "Signed in, and ready to serve your apps.";
}

/** Models are got for a local runtime that is here and running. */
export const getsModels = (ai: AiView) => ai.installed && !ai.stopped && isLocal(ai);

/** Opens the model search of a local runtime. */
export const openModelSearch = (view: { go: (action: { set: Partial<Nav> }) => void }, id: string) =>
  view.go({ set: { gettingRuntime: id, openModel: null } });

/** What the header offers to do: start it, get models for it, or say that apps are offered it. */
export function headerAction(ai: AiView): "start" | "getModels" | "offered" | null {
  if (!ai.installed) return null;
  if (ai.stopped) return "start";
  if (isLocal(ai)) return "getModels";
  return isSignedOut(ai) ? null : "offered";
}

export interface HeaderFact {
  label: string;
  value: string;
  sub: string;
  /** The value is a version or a plan's name, which stays as it is. */
  literal?: boolean;
}

const statusSubs: Record<string, string> = { Ready: "apps can use it", "Not sure": "we could not tell" };

function statusFact(ai: AiView): HeaderFact {
  const fact = (value: string, sub: string) => ({ label: "Status", value, sub });
  if (comingSoon(ai)) return fact("Soon", "not being used");
  if (!ai.installed) return fact("Not installed", "not being used");
  if (ai.stopped) return fact("Stopped", "not running");
  // An AI that needs no sign-in says nothing of one, and is ready all the same.
  const { text } = aiState(isUsable(ai) ? { authenticated: true } : ai);
  return fact(text, statusSubs[text] ?? "not being used");
}

function versionFact(ai: AiView): HeaderFact {
  if (isLocal(ai) && !ai.version) return { label: "Models", value: String(ai.models.length), sub: "on this machine" };
  const sub = !ai.installed ? "nothing here yet" : ai.version ? "installed" : "not reported";
  return { label: "Version", value: ai.version ?? "Unknown", sub, literal: !!ai.version };
}

const paysYourComputer = (ai: AiView) => ai.costClass === "user-hardware" || ai.known?.pays === "Your computer";

function planFact(ai: AiView): HeaderFact {
  const own = paysYourComputer(ai);
  const label = ai.plan ? "Plan" : "Pays";
  const value = ai.plan ?? (own ? "You" : (costWords(ai.costClass) ?? ai.known?.pays)) ?? "Unknown";
  let sub = "already paid for";
  if (!ai.installed) sub = "if you had it";
  else if (own) sub = "your computer";
  else if (ai.updateTo) sub = "once it's updated";
  else if (isSignedOut(ai)) sub = "once you sign in";
  else if (ai.costClass === "frontier") sub = "for a run";
  return { label, value, sub, literal: !!ai.plan };
}

export const headerFacts = (ai: AiView): HeaderFact[] => [statusFact(ai), versionFact(ai), planFact(ai)];

export interface AiMenuItem {
  id: "default" | "site";
  label: string;
  disabled: boolean;
}

export function aiMenu(ai: AiView, isDefault: boolean): AiMenuItem[] {
  const items: AiMenuItem[] = [];
  if (ai.installed && !isSignedOut(ai))
    items.push({ id: "default", label: isDefault ? "Your default AI" : "Make default AI", disabled: isDefault });
  if (ai.known?.url) items.push({ id: "site", label: `Open ${hostOf(ai.known.url)}`, disabled: false });
  return items;
}

/** Where an AI that is stopped leaves the apps. */
export function stoppedNote(ai: AiView, installed: readonly AiView[]): string | null {
  if (!ai.installed || !ai.stopped) return null;
  const other = installed.find((one) => one.id !== ai.id && !one.stopped && !isSignedOut(one));
  return other ? `Apps get ${other.name} until it runs again.` : "Apps use their own plan until it runs again.";
}

// The AI limits pane.

export function planLine(ai: AiView): string | null {
  if (isLocal(ai)) return "Open models, on this computer";
  const line = accountPlan(ai);
  return line ? `${line} plan` : null;
}

/** The account named after the id's "@"; empty when the program does not say. */
export const accountOf = (ai: Pick<AiView, "id">) => (ai.id.includes("@") ? ai.id.slice(ai.id.indexOf("@") + 1) : "");

export interface PaneFact {
  figure: number;
  unit?: string;
  label: string;
}

const counted = (count: number, one: string, many: string): PaneFact => ({
  figure: count,
  label: count === 1 ? one : many,
});

function shortWindow(ai: AiView, week: LimitWindow | null): LimitWindow | null {
  const windows = ai.limits?.windows ?? [];
  return windows.find((window) => window.kind === "session") ?? windows.find((window) => window !== week) ?? null;
}

const runtimeOf = (run: Run) => run.head.runtime ?? run.end?.runtime ?? null;

/** The figures under the pane's name: its week, its short window, its models, and this week's tasks and apps. */
export function paneFacts(ai: AiView, weekRuns: readonly Run[], used: boolean): PaneFact[] {
  const facts: PaneFact[] = [];
  const week = weeklyWindow(ai.limits);
  const percent = (window: LimitWindow | null) => {
    const spent = usedOf(window);
    return spent === null ? null : shownPercent(Math.round(100 - spent), used);
  };
  const weekFigure = percent(week);
  if (weekFigure !== null) facts.push({ figure: weekFigure, unit: "%", label: used ? "Used, week" : "This week" });
  const short = shortWindow(ai, week);
  const shortFigure = percent(short);
  if (shortFigure !== null) facts.push({ figure: shortFigure, unit: "%", label: short?.label || "5 hours" });
  if (isLocal(ai)) facts.push(counted(ai.models.length, "Model", "Models"));
  const runs = weekRuns.filter((run) => runtimeOf(run) === ai.id);
  facts.push(counted(runs.length, "Task", "Tasks"));
  facts.push(counted(new Set(runs.flatMap(({ appId }) => appId ?? [])).size, "App", "Apps"));
  return facts;
}

export interface PaneTrouble {
  said: "Out of date" | "Not running" | "Signed out";
  act: "Update" | "Start" | "Sign in";
  /** Starting it, else signing in, which also updates an AI that is out of date. */
  start: boolean;
}

/** What keeps an AI from serving. An AI that is out of date also reads as signed out, so that is asked first. */
export function paneTrouble(ai: AiView): PaneTrouble | null {
  if (ai.updateTo) return { said: "Out of date", act: "Update", start: false };
  if (ai.stopped) return { said: "Not running", act: "Start", start: true };
  if (isSignedOut(ai)) return { said: "Signed out", act: "Sign in", start: false };
  return null;
}

/** Signing out is offered for a signed-in AI whose sign-in Korvi knows, of the machine's own account. */
export const canSignOut = (ai: AiView) => !isSignedOut(ai) && !!ai.known?.signIn && !ai.id.includes("@");

// The More AI page.

export interface MineWords {
  sub: string | null;
  value: string;
  trouble: boolean;
}

export function mineWords(ai: AiView, isDefault: boolean): MineWords {
  const trouble = paneTrouble(ai)?.said ?? null;
  const plan = isLocal(ai) ? null : planLine(ai);
  const sub = [plan, isDefault && "Default"].filter(Boolean).join(" · ") || null;
  return { sub, value: trouble ?? (isLocal(ai) ? "Free" : "Ready"), trouble: trouble !== null };
}
