// The passport itself: facts that wait for the person, its backup, and chat sharing between coding agents.
#pragma once

#include "passport/words.hpp"
#include "worker/worker.hpp"

namespace korvi {

WorkerAnswer passport_review(WorkerRunner& worker);
Task<Result<>> passport_settle(Worker& worker, std::string id, bool accept, std::optional<std::string> text);
WorkerAnswer passport_backup(WorkerRunner& worker, bool on);
WorkerAnswer passport_backup_now(WorkerRunner& worker);
WorkerAnswer passport_restore(WorkerRunner& worker, std::string code, bool replace);
WorkerAnswer passport_agent(WorkerRunner& worker, std::string runtime, bool on);
WorkerAnswer passport_resume_lists(WorkerRunner& worker, bool on);
WorkerAnswer passport_live_sync(WorkerRunner& worker, bool on);

}  // namespace korvi
