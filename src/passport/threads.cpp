/*
 * Builds the worker's commands for the index of chats: its lock, its sync, and the apps and shares
 * that reach into it. Values that come from the panel are checked first, and a refusal ends the
 * request before the worker is asked.
 */
#include "passport/threads.hpp"

#include "base/text.hpp"

namespace korvi {

WorkerAnswer threads_lock(WorkerRunner& worker, bool on) {
  return worker.ask_worker_passport({"threads-lock", on_or_off(on)});
}

WorkerAnswer threads_sync(WorkerRunner& worker, bool on, std::optional<std::string> code) {
  Words words{"threads-sync", on_or_off(on)};
  // A code matters only when sync is turned on; otherwise it is ignored, without a check.
  if (on && code) {
    if (!is_alphanumeric_or(*code, " -") || looks_like_option(*code)) co_return refuse("That isn't a recovery code.");
    words.insert(words.end(), {"--code", *code});
  }
  co_return co_await worker.ask_worker_passport(words);
}

WorkerAnswer thread_apps(WorkerRunner& worker) { return worker.ask_worker_passport({"threads-apps"}); }

WorkerAnswer thread_app_remove(WorkerRunner& worker, std::string key) {
  // The prefix also keeps the key from beginning with "-".
  if (!key.starts_with("signed:") && !key.starts_with("unsigned:"))
    co_return refuse("That isn't an app with your chats.");
  co_return co_await worker.ask_worker_passport({"threads-apps-remove", key});
}

WorkerAnswer thread_shares(WorkerRunner& worker) { return worker.ask_worker_passport({"thread-shares"}); }

WorkerAnswer thread_share(WorkerRunner& worker, std::string thread, std::string to, std::string access) {
  // Emptiness is tested here for both ids. They differ in the dashes allowed: "-ab" can be a
  // thread but not a receiver.
  const auto is_id = [](std::string_view text) { return !text.empty() && is_alphanumeric_or(text, "-_"); };
  // A real thread id may begin with one "-".
  if (!is_id(thread) || thread.starts_with("--") || !is_id(to) || looks_like_option(to) ||
      (access != "read" && access != "continue" && access != "off"))
    co_return refuse("That isn't something to share.");
  // Mind the options: `to` follows "--into", and "--to" carries the access.
  co_return co_await worker.ask_worker_passport({"thread-share", thread, "--into", to, "--to", access});
}

}  // namespace korvi
