// Finds the AI agents at work on this machine, and the desktop apps that they run inside.
#pragma once

#include "base/tasks.hpp"
#include "local_apps/claude_session.hpp"

namespace korvi {

// Scans may run side by side. None fails: what cannot be learnt is left out.
class LocalAppScanner {
 public:
  explicit LocalAppScanner(Tasks& tasks);
  ~LocalAppScanner();

  // On the blocking pool.
  Task<std::vector<LocalApp>> scan_local_apps();

  // The same for a thread that may block.
  std::vector<LocalApp> scan_blocking();

 private:
  struct Shared;

  Tasks& tasks_;
  std::unique_ptr<Shared> shared_;
};

}  // namespace korvi
