// What paired apps did, from the worker's "audit.log".
#pragma once

#include "audit/count.hpp"
#include "audit/summary.hpp"
#include "base/clock.hpp"
#include "shell/events.hpp"

namespace korvi {

struct Activity {
  std::vector<ActivityEntry> entries;  // newest first
  std::uint64_t total = 0;
  std::map<std::string, std::string> last_by_app;

  static constexpr auto fields =
      std::tuple{required("entries", &Activity::entries), required("total", &Activity::total),
                 required("lastByApp", &Activity::last_by_app)};
};

class AuditLog {
 public:
  explicit AuditLog(Tasks& tasks) : tasks_(tasks) {}

  // Never fails: what cannot be read is left out.
  Task<Activity> activity();

 private:
  Activity read();

  Tasks& tasks_;
  AsyncMutex reading_;
  LogCounter counter_;
};

// Emits "korvi://activity" whenever the log changes, comes or goes. Never ends.
Task<> watch_audit_log(Clock& clock, Events& events);

}  // namespace korvi
