// A sandbox with a real worker process, played by a shell script.
#pragma once

#include "support/fakes.hpp"
#include "support/sandbox.hpp"
#include "worker/worker.hpp"

namespace korvi {

class WorkerSandbox : public Sandbox {
 protected:
  WorkerSandbox();
  ~WorkerSandbox() override;

  // Branches of a `case` on the first word, such as `signout) exit 1;;`. They come before the usual ones, which answer
  // "--status" with `probe` and keep a plain or pairing worker waiting. A branch may call `stay` to wait as well.
  void script_worker(const std::string& branches) const;

  // What "--status" answers from now on: a paired machine's least answer, with these changes merged in.
  void set_probe(const Json& changes) const;

  // The command lines so far, without the probes.
  std::vector<std::string> worker_runs() const;

  Status& status() { return worker.state.status; }

  fs::path resources = root / "my resources";
  WorkerRunner runner{resources};
  Events events;
  Worker worker{runner, events, clock, tasks};
  Heard statuses{events, std::string(status_event)};
};

bool is_alive(pid_t id);

}  // namespace korvi
