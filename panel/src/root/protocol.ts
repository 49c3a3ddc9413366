// Every command with its arguments and answer, and every event with its payload.
import type { Category, Notice } from "../lib/notices.ts";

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
}

export interface Events {
  "window://focus": boolean;
  "korvi-dismissed": null;
  "korvi://signed-in": { state: string; proof: string };
}
