// The long-running worker and all that is known through it. For the task thread only.
#pragma once

#include "base/clock.hpp"
#include "worker/lines.hpp"
#include "worker/runner.hpp"

namespace korvi {

struct WorkerState {
  Status status;
  std::optional<Child> worker;
  PairingProgress pairing;
  std::uint64_t backoff_ms = 0;

  // Raised by every start and stop. Whatever began under an older one has been overtaken, and must change nothing.
  std::uint64_t generation = 0;

  bool stopping = false;  // the program is ending: no worker may start any more
  bool reprobe_wanted = false;
  std::uint64_t probes_started = 0;
  std::uint64_t newest_probe_taken = 0;
  std::uint64_t probes_before_policy_change = 0;  // these may have read rules that no longer hold
};

struct Worker {
  WorkerRunner& runner;
  Events& events;
  Clock& clock;
  Tasks& tasks;
  WorkerState state;

  Status snapshot_status() const { return state.status; }
  void publish() const { publish_status(events, state.status); }
};

}  // namespace korvi
