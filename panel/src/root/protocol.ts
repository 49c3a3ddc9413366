// Every command with its arguments and answer, and every event with its payload.
import type { Activity } from "../lib/activity.ts";
import type { ApprovalRequest, Decision } from "../lib/approvals.ts";
import type { AskEvent, AskTurn } from "../lib/ask.ts";
import type {
  ChatList,
  ChatPreview,
  ChatsImportResult,
  ContinueResult,
  CopyChatsResult,
  MoveAppResult,
  MoveChatsResult,
  UsageReport,
} from "../lib/chats.ts";
import type { ConnectionsAnswer, SkillsAnswer } from "../lib/lending.ts";
import type { StoreListings } from "../lib/listings.ts";
import type { LocalApp } from "../lib/localApps.ts";
import type { JobProgress, ModelCard, ModelOptions, ModelResult, PullEvent } from "../lib/models.ts";
import type { Category, Notice, NoticePress } from "../lib/notices.ts";
import type { LinkRequest, PairingProgress, SignInAnswer, SignInEvent } from "../lib/pairing.ts";
import type { BackupNowResult, PassportReview, ThreadAccess, ThreadApp, ThreadShare } from "../lib/passport.ts";
import type { Change } from "../lib/policy.ts";
import type { Status } from "../lib/status.ts";
import type { UpdateProgress } from "../lib/updates.ts";

export interface Commands {
  "plugin:app|version"(): string;
  "plugin:window|start_dragging"(): null;

  ask_size(args: { height?: number | null }): null;
  detach(): null;
  go_back(): null;
  guide_mode(args: { on: boolean }): null;
  set_folded(args: { folded: boolean }): null;

  keep_awake(): null;
  login_item_enabled(): boolean;
  login_item_set(args: { on: boolean }): null;
  menu_bar_set(args: { on: boolean }): null;
  open_url(args: { url: string }): null;
  quit(): null;
  restart_to_update(): null;
  tint(args: { hex?: string | null }): null;

  notice_post(args: { notice: Notice }): null;
  /** This program answers "unavailable"; a desktop that offers notices may answer "granted" or "denied". */
  notice_setup(args: { categories: Category[] }): string;
  notice_withdraw(args: { ids: string[] }): null;

  decline_pairing(args: { broker: string; nonce: string }): null;
  dev_can_restore(): boolean;
  dev_reset(): null;
  dev_restore(): null;
  disconnect(): null;
  forget_app(args: { appId: string; environment?: string | null }): null;
  pair(args: { broker: string; nonce?: string | null }): null;
  pause(): null;
  reconnect(): null;
  refresh(): Status;
  status(): Status;
  stop_run(args: { run: string }): null;
  unpair_app(args: { appId: string; environment?: string | null }): null;

  add_root(): null;
  change_root(args: { from: string }): null;
  pick_root(): null;
  set_policy(args: { change: Change }): null;

  cancel_sign_in(): null;
  sign_in_answer(args: { line: SignInAnswer }): null;
  sign_in_korvi(args?: { here?: boolean }): null;
  sign_out_korvi(): Status;
  web_sign_in(args: { url: string }): string;

  activity(): Activity;
  answer_approval(args: { approvalId: string; decision: Decision; remember?: boolean; folder?: boolean }): null;

  check_for_update(): string | null;
  update_waiting(): string | null;

  app_icons(args: { names: string[] }): Record<string, string>;
  browser_extension_installed(args: { ids: string[] }): boolean;
  local_apps(): LocalApp[];
  open_app_named(args: { name: string; folder?: string | null }): null;
  open_chrome_debugging(): null;
  open_local_app(args: { bundle: string }): null;

  ask(args: { runtime: string }): null;
  install_cli(args: { runtime: string }): null;
  quick_ask(args: { id: string; runtime?: string | null; model?: string | null; turns: AskTurn[] }): null;
  quick_ask_stop(args: { id: string }): null;
  sign_in(args: { runtime: string }): null;
  sign_out(args: { runtime: string }): null;

  cancel_pull(): null;
  model_card(args: { id: string }): ModelCard;
  model_options(args: { id: string }): ModelOptions;
  pull_model(args: { runtime: string; model: string }): null;
  search_models(args: { query: string }): ModelResult[];
  site_shot(args: { url: string }): string | null;

  // From here on the answers are the worker's, passed on unchecked.
  open_passport(): null;
  passport_agent(args: { runtime: string; on: boolean }): unknown;
  passport_backup(args: { on: boolean }): { code?: string } | null;
  passport_backup_now(): BackupNowResult | null;
  passport_live_sync(args: { on: boolean }): unknown;
  passport_restore(args: { code: string; replace: boolean }): unknown;
  passport_resume_lists(args: { on: boolean }): unknown;
  passport_review(): PassportReview | null;
  passport_settle(args: { id: string; accept: boolean; text?: string | null }): null;

  passport_chat_preview(args: { runtime: string; id: string }): ChatPreview;
  passport_chats(args?: { all?: boolean }): ChatList | null;
  passport_chats_import(): Partial<ChatsImportResult> | null;
  passport_continue(args: {
    runtime: string;
    id: string;
    to?: string | null;
    bundle?: string | null;
    title?: string | null;
  }): ContinueResult | null;
  passport_move_app(args: { from: string; to: string; count: boolean }): MoveAppResult;
  passport_move_chats(args: {
    from: string;
    copy: boolean;
    id?: string | null;
  }): Partial<MoveChatsResult & { cancelled: boolean }> | null;
  passport_open_in(args: { from: string; bundle: string }): unknown;
  passport_t3_copy(args: { from: string; count: boolean }): CopyChatsResult;
  passport_usage(): UsageReport | null;
  show_chat_index(): null;
  tidy_kept_chats(args: { erase: boolean }): unknown;

  thread_app_remove(args: { key: string }): unknown;
  thread_apps(): { apps?: ThreadApp[] } | null;
  thread_share(args: { thread: string; to: string; access: ThreadAccess }): unknown;
  thread_shares(): { shares?: ThreadShare[] } | null;
  threads_lock(args: { on: boolean }): unknown;
  threads_sync(args: { on: boolean; code?: string }): unknown;

  connections_connect(args: { service: string }): unknown;
  connections_disconnect(args: { id: string }): unknown;
  connections_list(): ConnectionsAnswer | null;
  skills_import(args: { name?: string }): unknown;
  skills_list(): SkillsAnswer | null;
  skills_remove(args: { name: string }): unknown;
  store_listings(): StoreListings | null;
}

export interface Events {
  "korvi://activity": null;
  "korvi://approval": ApprovalRequest;
  "korvi://approval-gone": string;
  "window://focus": boolean;
  "korvi-dismissed": null;
  "korvi-link": LinkRequest;
  "korvi://pairing": PairingProgress;
  "korvi://status": Status;
  "korvi://ask": AskEvent;
  "korvi://install": JobProgress;
  "korvi://panel": boolean;
  "korvi://pull": PullEvent;
  "korvi://update-downloading": UpdateProgress;
  "korvi://update-ready": string;
  "korvi://notice": NoticePress;
  "korvi://signin": SignInEvent;
  "korvi://signed-in": { state: string; proof: string };
}
