/*
 * Reads the end of the audit log for the newest entries and counts the whole log for the totals,
 * while a separate loop polls the modification time to announce changes. Both reads share one open
 * file: the tail comes first, since the counter then takes the descriptor over. A lock lets one
 * read run at a time, because the counter keeps its state between calls.
 */
#include "audit/activity.hpp"

#include <fcntl.h>

#include "base/environment.hpp"
#include "base/files.hpp"
#include "base/text.hpp"

namespace korvi {
namespace {

constexpr off_t tail_size = 524'288;
constexpr std::size_t most_entries = 200;

fs::path log_path() { return home_dir() / "audit.log"; }

std::optional<std::string> read_tail(const Descriptor& file) {
  const auto size = ::lseek(file.get(), 0, SEEK_END);
  if (size < 0) return std::nullopt;
  std::string tail(std::min(size, tail_size), '\0');
  // For a log of 600,000 bytes this reads 524,288 from 75,712 on, so the first line may be cut.
  const auto read = ::pread(file.get(), tail.data(), tail.size(), size - std::ssize(tail));
  if (read < 0) return std::nullopt;
  tail.resize(read);
  return tail;
}

std::vector<ActivityEntry> newest_entries(std::string_view tail) {
  std::vector<ActivityEntry> entries;
  for (auto texts = split(tail, '\n'); !texts.empty() && entries.size() < most_entries; texts.pop_back()) {
    const auto line = parse_audit_line(texts.back());
    if (line && !is_test_approval_line(*line)) entries.push_back(summarize_audit_entry(*line));
  }
  return entries;
}

}  // namespace

Task<Activity> AuditLog::activity() {
  const auto turn = co_await reading_.lock();
  co_return co_await tasks_.blocking([this] { return read(); });
}

Activity AuditLog::read() {
  // O_NONBLOCK keeps a named pipe at this path from holding up `open`; `read_tail` then gives
  // nothing, as a pipe can't seek.
  Descriptor file(::open(log_path().c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  const auto tail = read_tail(file);
  if (!tail) return {};

  auto entries = newest_entries(*tail);
  // If counting fails, the total is the number of entries at hand.
  const auto count = counter_.count(std::move(file)).value_or(LogCount{.total = entries.size()});
  return {std::move(entries), count.total, {count.last_by_app.begin(), count.last_by_app.end()}};
}

Task<> watch_audit_log(Clock& clock, Events& events) {
  const auto path = log_path();
  auto seen = modification_time(path);
  while (true) {
    co_await clock.sleep(1s);
    if (const auto now = modification_time(path); std::exchange(seen, now) != now) events.emit("korvi://activity");
  }
}

}  // namespace korvi
