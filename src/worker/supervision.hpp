// Keeping one worker alive: starting it, hearing it, restarting it and stopping it.
#pragma once

#include "worker/worker.hpp"

namespace korvi {

struct PairingRun {
  std::string broker;
  std::optional<std::string> nonce;
};

// Replaces the running worker. A start that another start or a stop overtakes succeeds without doing anything.
Task<Result<>> start_worker(Worker& worker, std::optional<PairingRun> pairing = std::nullopt);

enum class Paused { no, yes };

// Empties the status and publishes nothing: the caller probes afterwards.
Task<> stop_worker(Worker& worker, Paused paused = Paused::no);

// Once, when the program starts.
Task<> start_worker_task(Worker& worker);

// Once, when the program ends: nothing may go on serving apps with no window to ask in.
Task<> shut_down_worker(Worker& worker);

}  // namespace korvi
