// Which page and sub-page is open: one state, changed only through `navigate`.
import type { ActivityEntry } from "../lib/activity.ts";
import type { ModelResult } from "../lib/models.ts";
import type { PassportKey, SettingsKey } from "../settings/sections.ts";

export type Page = "status" | "activity" | "context" | "explore" | "settings";

export type SectionId = SettingsKey;

export type PassportPage = PassportKey;

/** The paired app's page; "store" asks for its listing page in place of its card. */
export type AppTab = "overview" | "activity" | "permissions" | "store";

export interface PendingConfirm {
  id: string;
  name: string;
  erase: boolean;
  environment: string | null;
}

export interface Nav {
  page: Page;
  pageBeforeSettings: Page;
  openApp: string | null;
  appTab: AppTab;
  openAi: string | null;
  /** An AI page's tab, by its name; null is its first. */
  aiTab: string | null;
  /** The AI whose set-up sheet has shown: it stays up for that AI until its page closes. */
  setupAi: string | null;
  addingAi: boolean;
  addingTab: "available" | "yours";
  allAppsOpen: boolean;
  allChatsOpen: boolean;
  usageOpen: boolean;
  /** The AI whose usage shows, or null for all. */
  usageAi: string | null;
  askOpen: boolean;
  askSeed: string;
  badgesOpen: boolean;
  openBadge: string | null;
  openRequest: ActivityEntry | null;
  openRun: string | null;
  foldersOpen: boolean;
  openFolder: string | null;
  passportPage: PassportPage | null;
  openLocalApp: string | null;
  settingsSection: SectionId;
  sectionOpen: boolean;
  /** The service whose page is open inside Connections. */
  openService: string | null;
  searchOpen: boolean;
  pendingConfirm: PendingConfirm | null;
  /** Kept by `show`: the model search of a local runtime, and one model in it. */
  gettingRuntime: string | null;
  openModel: ModelResult | null;
  /** The Chats page's app filter. */
  pickedLocalApp: string | null;
  /** A chat, and a folder, that the Chats page opens once it shows, and then clears. */
  chatAt: string | null;
  folderAt: string | null;
  /** The apps list of the clean home. */
  homeAppsOpen: boolean;
  /** Raised when the current tab is pressed again. */
  homeRemount: number;
}

/** What `show` puts back: every sub-page, but neither the model search nor the remembered page. */
const subPages = {
  openApp: null,
  appTab: "overview",
  openAi: null,
  aiTab: null,
  setupAi: null,
  addingAi: false,
  allAppsOpen: false,
  allChatsOpen: false,
  usageOpen: false,
  usageAi: null,
  askOpen: false,
  askSeed: "",
  badgesOpen: false,
  openBadge: null,
  openRequest: null,
  openRun: null,
  openFolder: null,
  foldersOpen: false,
  passportPage: null,
  openLocalApp: null,
  sectionOpen: false,
  openService: null,
  searchOpen: false,
  homeAppsOpen: false,
  pendingConfirm: null,
} satisfies Partial<Nav>;

export const startNav: Nav = {
  ...subPages,
  page: "status",
  pageBeforeSettings: "status",
  addingTab: "available",
  settingsSection: "account",
  gettingRuntime: null,
  openModel: null,
  pickedLocalApp: null,
  chatAt: null,
  folderAt: null,
  homeRemount: 0,
};

export type NavAction = { show: Page } | { set: Partial<Nav> };

export function show_page(nav: Nav, target: Page): Nav {
  const again = target === nav.page;
  return {
    ...nav,
    ...subPages,
    homeRemount: nav.homeRemount + Number(again),
    pageBeforeSettings: target === "settings" && !again ? nav.page : nav.pageBeforeSettings,
    page: target,
    pickedLocalApp: target === "context" ? nav.pickedLocalApp : null,
  };
}

export function navigate(nav: Nav, action: NavAction): Nav {
  if ("show" in action) return show_page(nav, action.show);
  // More AI opens on what can be added, unless it was asked to open on the AIs already here.
  const opensMoreAi = action.set.addingAi && !nav.addingAi && !action.set.addingTab;
  const next: Nav = { ...nav, ...action.set, ...(opensMoreAi && { addingTab: "available" }) };
  return next.page === "context" ? next : { ...next, pickedLocalApp: null };
}

export const subPageOpen = (nav: Nav) =>
  !!(
    nav.openApp ||
    nav.openAi ||
    nav.addingAi ||
    nav.allAppsOpen ||
    nav.allChatsOpen ||
    nav.usageOpen ||
    nav.askOpen ||
    nav.badgesOpen ||
    nav.openBadge ||
    nav.gettingRuntime ||
    nav.openRequest ||
    nav.openRun ||
    nav.openFolder ||
    nav.foldersOpen ||
    nav.passportPage ||
    nav.openLocalApp
  );

/** Names the open page and its sub-pages, for remembering where the body was scrolled. */
export function scrollKey(nav: Nav, modelSearch = ""): string {
  const parts: (string | false | null)[] = [
    nav.page,
    nav.openApp && `app:${nav.openApp}`,
    nav.openAi && `ai:${nav.openAi}`,
    nav.addingAi && "adding",
    nav.allAppsOpen && "all-apps",
    nav.allChatsOpen && "all-chats",
    nav.usageOpen && "usage",
    nav.askOpen && "ask",
    nav.badgesOpen && "badges",
    nav.openBadge && `badge:${nav.openBadge}`,
    nav.gettingRuntime && "getting",
    nav.gettingRuntime && modelSearch,
    nav.openModel && `model:${nav.openModel.id}`,
    nav.openRun && `run:${nav.openRun}`,
    nav.openRequest && "asked",
    nav.openFolder && `folder:${nav.openFolder}`,
    nav.foldersOpen && "folders",
    nav.passportPage && `passport:${nav.passportPage}`,
    nav.openLocalApp && `local:${nav.openLocalApp}`,
    nav.page === "settings" && nav.sectionOpen && `settings:${nav.settingsSection}`,
  ];
  return parts.filter(Boolean).join("|");
}

/** Coming back from a deeper page finds its place again; anything else starts at the top, and Home always does. */
export function scrollFor(oldKey: string, newKey: string, saved: ReadonlyMap<string, number>): number {
  const back = oldKey.startsWith(`${newKey}|`) && newKey !== "status";
  return back ? (saved.get(newKey) ?? 0) : 0;
}
