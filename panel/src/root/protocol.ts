// Every command with its arguments and answer, and every event with its payload.
import type { Activity } from "../lib/activity.ts";
import type { ApprovalRequest, Decision } from "../lib/approvals.ts";
import type { Category, Notice } from "../lib/notices.ts";
import type { LinkRequest, PairingProgress, SignInAnswer, SignInEvent } from "../lib/pairing.ts";
import type { Change } from "../lib/policy.ts";
import type { Status } from "../lib/status.ts";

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
  notice_setup(args: { categories: Category[] }): "granted" | "unavailable";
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
  "korvi://signin": SignInEvent;
  "korvi://signed-in": { state: string; proof: string };
}
