// The index of chats: locking it, backing it up, and sharing from it with paired apps.
#pragma once

#include "passport/words.hpp"

namespace korvi {

WorkerAnswer threads_lock(WorkerRunner& worker, bool on);
WorkerAnswer threads_sync(WorkerRunner& worker, bool on, std::optional<std::string> code);
WorkerAnswer thread_apps(WorkerRunner& worker);
WorkerAnswer thread_app_remove(WorkerRunner& worker, std::string key);
WorkerAnswer thread_shares(WorkerRunner& worker);
WorkerAnswer thread_share(WorkerRunner& worker, std::string thread, std::string to, std::string access);

}  // namespace korvi
