/*
 * Keeps the runtimes' usage limits in the status in step with a JSON file keyed by runtime id. A
 * loop watches the file's modification time; on a change it rolls expired windows forward, copies
 * the entries that differ, and publishes only if one did.
 */
#include "worker/limits.hpp"

#include <cmath>

namespace korvi {
namespace {

void roll_window(Json& window, double now) {
  const auto reset = read_json<double>(json_member(window, "resetsAt"));
  if (!reset || *reset > now) return;

  window["usedPercent"] = 0;
  const double length = read_json<double>(json_member(window, "windowMins")).value_or(0) * 60;
  if (length <= 0) {
    // Without a length there is no next reset to work out.
    window.erase("resetsAt");
    return;
  }
  // Skips all the windows that have passed. With a reset at 1000, a length of 18000 and now at
  // 40000, the remainder is 3000 and the next reset is 55000, which is 1000 plus three lengths.
  const double next = now - std::fmod(now - *reset, length) + length;
  // A double of 2^63 or more does not fit the integer, and casting it would be undefined.
  window["resetsAt"] = next < 0x1p63 ? static_cast<std::int64_t>(next) : std::numeric_limits<std::int64_t>::max();
}

// True when a runtime's limits changed.
bool take_limits(std::vector<Runtime>& runtimes, const Json& by_runtime, double now) {
  bool changed = false;
  for (auto& runtime : runtimes) {
    if (!by_runtime.contains(runtime.id)) continue;
    auto limits = roll_limits(by_runtime.at(runtime.id), now);
    if (runtime.limits && *runtime.limits == limits) continue;
    runtime.limits.emplace(std::move(limits));
    changed = true;
  }
  return changed;
}

}  // namespace

Json roll_limits(Json limits, double now) {
  if (json_member(limits, "windows").is_array())
    for (auto& window : limits["windows"]) roll_window(window, now);
  return limits;
}

Task<> watch_limits(Worker& worker) {
  const auto path = home_dir() / "limits.json";
  std::optional<fs::file_time_type> last_read;
  while (true) {
    co_await worker.clock.sleep(20s);
    const auto modified = modification_time(path);
    // The new time is remembered before parsing, so a file that fails to parse is not tried again
    // until it changes.
    if (!modified || std::exchange(last_read, modified) == modified) continue;

    const auto by_runtime = parse_json(read_file(path).value_or(""));
    const std::chrono::duration<double> now = worker.clock.calendar_now().time_since_epoch();
    if (by_runtime && take_limits(worker.state.status.runtimes, *by_runtime, std::max(0.0, now.count())))
      worker.publish();
  }
}

}  // namespace korvi
