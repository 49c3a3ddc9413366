/*
 * Carries the person's decisions about the passport to the worker: settling facts, backing up and
 * restoring, and switching agents and sharing on or off. The switches just put a word into the
 * command, while the values of settling, restoring and connecting are checked first. Settling a
 * fact also probes the worker afterwards, so that its status is current.
 */
#include "passport/review.hpp"

#include "base/text.hpp"
#include "worker/probe.hpp"

namespace korvi {

WorkerAnswer passport_review(WorkerRunner& worker) { return worker.ask_worker_passport({}); }

Task<Result<>> passport_settle(Worker& worker, std::string id, bool accept, std::optional<std::string> text) {
  if (looks_like_option(id)) co_return refuse("That isn't a fact in your passport.");
  Words words{accept ? "accept" : "reject", id};
  // New wording goes along only with an acceptance; with a rejection it is dropped. Blank wording
  // counts as none.
  if (const std::string wording(trim(text.value_or(""))); accept && !wording.empty())
    words.insert(words.end(), {"--text", wording});

  if (const auto answer = co_await worker.runner.ask_worker_passport(words); !answer) co_return refuse(answer.error());
  // The status carries the number of facts that wait.
  co_await probe_worker(worker);
  // The probe's outcome isn't looked at, as the fact is settled by then.
  co_return Result<>{};
}

WorkerAnswer passport_backup(WorkerRunner& worker, bool on) {
  return worker.ask_worker_passport({"backup", on_or_off(on)});
}

WorkerAnswer passport_backup_now(WorkerRunner& worker) { return worker.ask_worker_passport({"backup", "now"}); }

WorkerAnswer passport_restore(WorkerRunner& worker, std::string code, bool replace) {
  // Trimmed before the checks, so that they see what is sent: " -x" would otherwise not look like
  // an option.
  code = std::string(trim(code));
  if (code.empty() || code.size() > 80 || looks_like_option(code)) co_return refuse("That isn't a recovery code.");
  Words words{"restore", code};
  if (replace) words.emplace_back("--replace");
  co_return co_await worker.ask_worker_passport(words);
}

WorkerAnswer passport_agent(WorkerRunner& worker, std::string runtime, bool on) {
  // Only these two exact words pass, so no test for an option is needed.
  if (runtime != "claude-code" && runtime != "codex") co_return refuse("That isn't a coding agent Korvi can connect.");
  co_return co_await worker.ask_worker_passport({on ? "connect" : "disconnect", runtime});
}

WorkerAnswer passport_resume_lists(WorkerRunner& worker, bool on) {
  return worker.ask_worker_passport({"resume-lists", on_or_off(on)});
}

WorkerAnswer passport_live_sync(WorkerRunner& worker, bool on) {
  return worker.ask_worker_passport({"live-sync", on_or_off(on)});
}

}  // namespace korvi
