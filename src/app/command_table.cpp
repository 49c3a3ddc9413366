/*
 * Binds the command names that the panel sends to the functions that answer them.
 * `make_command_table` creates the table from references to the parts of the program's state, then
 * each `add_` function registers one group. An entry gives the name, the handler and the names of
 * the arguments, and its method says whether it belongs to the main thread or the task thread.
 * Parts of the state that a handler takes are supplied by the table and get no name: `open_url`
 * takes `Tasks` and a text, but names just "url".
 */
#include "app/command_table.hpp"

#include "app/host_commands.hpp"
#include "ask/site_shot.hpp"
#include "local_apps/commands.hpp"
#include "models/card.hpp"
#include "models/options.hpp"
#include "models/search.hpp"
#include "passport/chats.hpp"
#include "passport/lending.hpp"
#include "passport/moving.hpp"
#include "passport/review.hpp"
#include "passport/threads.hpp"
#include "worker/commands.hpp"

namespace korvi {
namespace {

// Deduces the table's type from the arguments, so the declared type of each one becomes the type
// under which handlers ask for it.
template <class... Handles>
auto table_with(const Executor& executor, Handles&... handles) {
  return std::make_shared<CommandTable<Handles...>>(executor, handles...);
}

// The table's type is long and deduced, so these functions take it as `auto&`. The window belongs
// to the main thread's loop, which is why this whole group runs there.
void add_window_commands(auto& table) {
  table.main_thread("ask_size", &WindowController::ask_size, "height");
  table.main_thread("detach", &WindowController::detach);
  table.main_thread("go_back", &WindowController::go_back);
  table.main_thread("guide_mode", &WindowController::guide_mode, "on");
  table.main_thread("set_folded", &WindowController::set_folded, "folded");
}

// `quit` and `restart_to_update` end the main loop and run on its thread. `open_url` starts a
// desktop program through the task executor and is a task. Within each group the names are in
// alphabetical order.
void add_host_commands(auto& table) {
  table.task("keep_awake", keep_awake);
  table.main_thread("login_item_enabled", &LoginItem::login_item_is_enabled);
  table.main_thread("login_item_set", &LoginItem::set_login_item, "on");
  table.task("menu_bar_set", menu_bar_set, "on");
  table.task("open_url", open_url, "url");
  table.main_thread("quit", quit);
  table.main_thread("restart_to_update", restart_to_update);
  table.main_thread("tint", tint, "hex");
}

// Both are members of `Updater`, which is therefore entered from both threads.
void add_update_commands(auto& table) {
  table.task("check_for_update", &Updater::check_for_update);
  table.main_thread("update_waiting", &Updater::update_waiting);
}

void add_notice_commands(auto& table) {
  table.main_thread("notice_post", notice_post, "notice");
  table.task("notice_setup", notice_setup, "categories");
  table.main_thread("notice_withdraw", notice_withdraw, "ids");
}

// Free functions and members can be mixed: for `status` the table finds the `Worker` to call it on
// among its handles.
void add_worker_commands(auto& table) {
  table.task("decline_pairing", decline_pairing, "broker", "nonce");
  table.main_thread("dev_can_restore", dev_can_restore);
  table.task("dev_reset", dev_reset);
  table.task("dev_restore", dev_restore);
  table.task("disconnect", disconnect);
  table.task("forget_app", forget_app, "appId", "environment");
  table.task("pair", pair, "broker", "nonce");
  table.task("pause", pause);
  table.task("reconnect", reconnect);
  table.task("refresh", refresh);
  table.task("status", &Worker::snapshot_status);
  table.main_thread("stop_run", stop_run, "run");
  table.task("unpair_app", unpair_app, "appId", "environment");
}

// Unlike the window group, these run on the task thread, although picking a folder shows a dialog.
// The editor reaches it through the `FolderChooser` that it was built with.
void add_policy_commands(auto& table) {
  table.task("add_root", &PolicyEditor::add_root);
  table.task("change_root", &PolicyEditor::change_root, "from");
  table.task("pick_root", &PolicyEditor::pick_root);
  table.task("set_policy", &PolicyEditor::set_policy, "change");
}

void add_sign_in_commands(auto& table) {
  table.task("cancel_sign_in", &SignIn::cancel_sign_in);
  table.task("sign_in_answer", &SignIn::sign_in_answer, "line");
  table.task("sign_in_korvi", &SignIn::sign_in_korvi, "here");
  table.task("sign_out_korvi", sign_out_korvi);
  table.task("web_sign_in", web_sign_in, "url");
}

// `AiTools` is for the task thread only, so a new member of it must be registered with `task`.
// `browser_extension_installed` touches no state, so the main thread can answer it.
void add_ai_tool_commands(auto& table) {
  table.task("ask", &AiTools::ask, "runtime");
  table.main_thread("browser_extension_installed", browser_extension_installed, "ids");
  table.task("install_cli", &AiTools::install_cli, "runtime");
  table.task("open_chrome_debugging", open_chrome_debugging);
  table.task("sign_in", &AiTools::sign_in, "runtime");
  table.task("sign_out", &AiTools::sign_out, "runtime");
}

void add_local_app_commands(auto& table) {
  table.task("app_icons", app_icons, "names");
  table.task("local_apps", &LocalAppScanner::scan_local_apps);
  table.task("open_app_named", open_app_named, "name", "folder");
  table.task("open_local_app", open_local_app, "bundle");
}

// An ask runs on the task thread and its stop on the main thread, so `QuickAsks` has to allow for
// a stop that arrives during an ask. The "id" ties the two together.
void add_ask_commands(auto& table) {
  table.task("quick_ask", &QuickAsks::quick_ask, "id", "runtime", "model", "turns");
  table.main_thread("quick_ask_stop", &QuickAsks::quick_ask_stop, "id");
  table.task("site_shot", site_shot, "url");
}

// `cancel_pull` takes no argument, so which pull it ends depends on what `ModelPulls` holds at
// that moment.
void add_model_commands(auto& table) {
  table.main_thread("cancel_pull", &ModelPulls::cancel_pull);
  table.task("model_card", model_card, "id");
  table.task("model_options", model_options, "id");
  table.task("pull_model", &ModelPulls::pull_model, "runtime", "model");
  table.task("search_models", search_models, "query");
}

// `activity` takes no argument and reads the log that the state owns. The four names of
// `answer_approval` belong to one decision and arrive in one call.
void add_run_commands(auto& table) {
  table.task("activity", &AuditLog::activity);
  table.task("answer_approval", &Approver::answer_approval, "approvalId", "decision", "remember", "folder");
}

// The names are matched to the handler's parameters by position. Two parameters of the same type
// can be swapped here and still compile, as could "from" and "to", so check the order against the
// handler's declaration.
void add_passport_commands(auto& table) {
  table.task("open_passport", open_passport);
  table.task("passport_agent", passport_agent, "runtime", "on");
  table.task("passport_backup", passport_backup, "on");
  table.task("passport_backup_now", passport_backup_now);
  table.task("passport_chat_preview", passport_chat_preview, "runtime", "id");
  table.task("passport_chats", passport_chats, "all");
  table.task("passport_chats_import", passport_chats_import);
  table.task("passport_continue", passport_continue, "runtime", "id", "to", "bundle", "title");
  table.task("passport_live_sync", passport_live_sync, "on");
  table.task("passport_move_app", passport_move_app, "from", "to", "count");
  table.task("passport_move_chats", passport_move_chats, "from", "copy", "id");
  table.task("passport_open_in", passport_open_in, "from", "bundle");
  table.task("passport_restore", passport_restore, "code", "replace");
  table.task("passport_resume_lists", passport_resume_lists, "on");
  table.task("passport_review", passport_review);
  table.task("passport_settle", passport_settle, "id", "accept", "text");
  table.task("passport_t3_copy", passport_t3_copy, "from", "count");
  table.task("passport_usage", passport_usage);
  table.task("show_chat_index", show_chat_index);
  table.task("tidy_kept_chats", tidy_kept_chats, "erase");
}

// These are free functions on the task thread. A command without names after its handler, such as
// `skills_list`, expects nothing from the panel.
void add_lending_commands(auto& table) {
  table.task("connections_connect", connections_connect, "service");
  table.task("connections_disconnect", connections_disconnect, "id");
  table.task("connections_list", connections_list);
  table.task("skills_import", skills_import, "name");
  table.task("skills_list", skills_list);
  table.task("skills_remove", skills_remove, "name");
  table.task("store_listings", store_listings);
}

// The panel uses these texts as they are, so renaming a command or an argument means changing the
// panel too.
void add_thread_commands(auto& table) {
  table.task("thread_app_remove", thread_app_remove, "key");
  table.task("thread_apps", thread_apps);
  table.task("thread_share", thread_share, "thread", "to", "access");
  table.task("thread_shares", thread_shares);
  table.task("threads_lock", threads_lock, "on");
  table.task("threads_sync", threads_sync, "on", "code");
}

}  // namespace

// The table works on the parts of `state` itself, so `state` must stay alive for as long as
// commands can arrive.
std::shared_ptr<const Commands> make_command_table(AppState& state) {
  // The clock is cast because handlers ask for `Clock`, and deduction would otherwise list it as
  // `SystemClock`. The folder chooser and the chooser are one object listed under two types, so a
  // handler can ask for either.
  auto table =
      table_with(state.tasks.executor(), state.tasks, state.loop, state.window, state.login_item, state.notices,
                 state.worker, state.runner, state.sign_in, static_cast<Clock&>(state.clock), state.quick_asks,
                 state.model_hub, state.model_pulls, state.approver, state.audit_log, state.folder_chooser,
                 state.policy_editor, state.ai_tools, state.scanner, state.chooser, state.updater);
  add_window_commands(*table);
  add_host_commands(*table);
  add_update_commands(*table);
  add_notice_commands(*table);
  add_worker_commands(*table);
  add_policy_commands(*table);
  add_sign_in_commands(*table);
  add_ai_tool_commands(*table);
  add_local_app_commands(*table);
  add_ask_commands(*table);
  add_model_commands(*table);
  add_run_commands(*table);
  add_passport_commands(*table);
  add_lending_commands(*table);
  add_thread_commands(*table);
  // The conversion hides the list of handle types from callers and makes the table read-only, so
  // commands have to be added before this point.
  return table;
}

}  // namespace korvi
