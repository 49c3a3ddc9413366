// The main window's properties, by feature. The root gives them all; the window calls no command itself.
import type { AiToolsProps } from "../ais/props.ts";
import type { AskProps } from "../ask/props.ts";
import type { ChatsProps, LocalAppsProps } from "../chats/props.ts";
import type { LendingProps } from "../lending/props.ts";
import type { ActivityEntry } from "../lib/activity.ts";
import type { Change, ToolBucket } from "../lib/policy.ts";
import type { Status } from "../lib/status.ts";
import type { UpdateProgress } from "../lib/updates.ts";
import type { ModelsProps } from "../models/props.ts";
import type { NoticesProps } from "../notices/props.ts";
import type { PassportProps } from "../passport/props.ts";
import type { StoreProps } from "../store/props.ts";
import type { UsageProps } from "../usage/props.ts";

type Of<Kind extends Change["kind"]> = Extract<Change, { kind: Kind }>;

/** An action that gives whether the program took it on. */
type Done = Promise<boolean>;

export interface MachineProps {
  status: Status | null;
  /** Newest first. */
  activity: ActivityEntry[];
  /** The latest run's time of each app, by id. */
  appLastUsed: Record<string, string>;
  /** The apps whose asks wait behind the one on screen. */
  waiting: string[];
  busy: boolean;
  error: string | null;
  disconnected: boolean;
  confirmingDisconnect: boolean;
  onRefresh(): void;
  onRecheckAis(): void;
  onReconnect(): unknown;
  onPause(): unknown;
  onKeepAwake(): unknown;
  onDisconnect(): unknown;
  onConfirmDisconnect(open: boolean): void;
  onDisconnectedDone(): void;
  onQuit(): void;
  onStopRun(run: string): unknown;
  onUnpairApp(appId: string, environment?: string | null): unknown;
  onForgetApp(appId: string, environment?: string | null): unknown;
}

export interface AccountProps {
  offerTour: boolean;
  onSignInKorvi?(): void;
  onSignOutKorvi?(): void;
  onSwitchKorvi?(): void;
  /** Null until the program has said. */
  openAtLogin: boolean | null;
  onSetOpenAtLogin?(on: boolean): unknown;
  /** Only for operators. */
  onboarding?: {
    source: string;
    sources: { value: string; label: string }[];
    onSetSource(source: string): void;
    onReplay(): void;
  };
  environments: boolean;
  onShowEnvironments?(on: boolean): void;
}

export interface UpdatesProps {
  appVersion: string | null;
  update: string | null;
  updateDownload: UpdateProgress | null;
  onCheckUpdate(): Promise<string | null>;
  onRestartToUpdate?(): void;
}

export interface ShellProps {
  onOpenListing(url: string): unknown;
  onOpenChat(url: string): unknown;
  onFold?(folded: boolean): void;
  /** Called once, when the window first shows. */
  onOpened?(): void;
  tutorials: string[];
  /** Starts the guide of a listing in `tutorials`; `where` says what started it. */
  onTutorial?(where: "get" | "ask", id: string): void;
}

export interface PolicyProps {
  onSetTools(tools: string[], to: ToolBucket): Done;
  onSetFolderTools(root: string, tools: string[], to: ToolBucket | null): Done;
  onRemoveRoot(root: string): Done;
  onSetConcurrency(value: number): Done;
  onSetDefaultModel(runtime: string, model: string): Done;
  onSetDefaultEffort(runtime: string, effort: string): Done;
  onSetAllowedModels(runtime: string, models: string[]): Done;
  onSetAllowedEfforts(runtime: string, model: string, efforts: string[]): Done;
  onSetPreferredAi(runtime: string): Done;
  onSetBrowser(on: boolean): Done;
  onSetPassport(app: string, on: boolean): Done;
  onSetPassportAll(apps: string[], on: boolean): Done;
  onSetAppRuntimes(app: string, runtimes: string[] | null): Done;
  onSetChats(app: string, access: Of<"chats">["access"]): Done;
  onSetSkill(app: string, skill: string, on: boolean): Done;
  onSetConnection(app: string, service: string, access: Of<"connection">["access"]): Done;
  onSetKeepChats(keep: Of<"keepChats">["keep"]): unknown;
  onEraseKeptChats(): unknown;
  onPickRoot(): unknown;
  onAddRoot(): unknown;
  onChangeRoot(from: string): unknown;
  onOpenChromeDebugging(): unknown;
}

export type MainWindowProps = MachineProps &
  AccountProps &
  NoticesProps &
  UpdatesProps &
  ShellProps &
  PolicyProps &
  AiToolsProps &
  AskProps &
  ChatsProps &
  LocalAppsProps &
  PassportProps &
  LendingProps &
  ModelsProps &
  StoreProps &
  UsageProps;
