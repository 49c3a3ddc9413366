/*
 * Finds the session files that a process has open and reads when and where each session began. The
 * id comes from the file's name alone; folder and start time come from the first line, a JSON
 * object with a "payload". parse_session_time turns the time into milliseconds by position.
 */
#include "local_apps/codex_files.hpp"

#include <chrono>
#include <fstream>

#include "local_apps/claude_session.hpp"
#include "local_apps/listing.hpp"
#include "local_apps/processes.hpp"
#include "local_apps/stored_json.hpp"

namespace korvi {
namespace {

std::optional<std::string> session_id_in(std::string_view name) {
  constexpr std::string_view opening = "rollout-";
  constexpr std::string_view ending = ".jsonl";
  if (!name.starts_with(opening) || !name.ends_with(ending)) return std::nullopt;
  // Keeps the subtraction below from wrapping around. The shortest name that passes has 8 + 36 + 6
  // = 50 characters, and its id starts at 50 - 6 - 36 = 8; whatever a longer name has between
  // opening and id is skipped.
  if (name.size() < opening.size() + codex_id_length + ending.size()) return std::nullopt;
  const auto id = name.substr(name.size() - ending.size() - codex_id_length, codex_id_length);
  if (!session_id_ok(id) || std::ranges::count(id, '-') != 4) return std::nullopt;
  return std::string(id);
}

}  // namespace

std::vector<CodexSessionFile> find_session_files(ProcessId pid, std::string_view sessions_folder) {
  std::vector<CodexSessionFile> files;
  for (const auto& target : open_files_of_pid(pid))
    if (target.starts_with(sessions_folder))
      if (auto id = session_id_in(last_component(std::string_view(target).substr(sessions_folder.size()))))
        files.push_back({std::move(*id), target});
  return files;
}

std::optional<CodexSessionStart> read_session_start(const CodexSessionFile& file) {
  std::ifstream stream(file.path);
  std::string line;
  if (!std::getline(stream, line)) return std::nullopt;
  const auto first = json_or_null(line);
  const auto& payload = json_member(first, "payload");
  // A missing timestamp becomes an empty text, which is too short to parse, so it ends in the same
  // check as a malformed one.
  const auto started = parse_session_time(read_json<std::string>(json_member(payload, "timestamp")).value_or(""));
  auto folder = read_json<std::string>(json_member(payload, "cwd"));
  if (!started || !folder) return std::nullopt;
  return CodexSessionStart{file.id, std::move(*folder), *started, modification_time(file.path)};
}

std::optional<std::int64_t> parse_session_time(std::string_view text) {
  namespace chrono = std::chrono;
  // 19 characters reach to the end of the seconds, so the fields below lie within the text.
  if (text.size() < 19) return std::nullopt;
  const auto field = [&](std::size_t start, std::size_t length) {
    return parse_decimal<int>(text.substr(start, length));
  };
  const std::array fields{field(0, 4), field(5, 2), field(8, 2), field(11, 2), field(14, 2), field(17, 2)};
  if (std::ranges::any_of(fields, std::logical_not{})) return std::nullopt;
  const auto& [year, month, day, hour, minute, second] = fields;
  // Milliseconds take positions 20 to 22 and so need at least 23 characters. Without them the time
  // is still valid and counts as a full second.
  const auto fraction = text.size() > 22 ? field(20, 3).value_or(0) : 0;

  // Added up, so that a field beyond its range is counted on.
  const chrono::sys_days first_of_month = chrono::year(*year) / 1 / 1 + chrono::months(*month - 1);
  // Days are added to the first of the month, so "2025-02-30" is 1 February plus 29 days, which is
  // 2 March.
  const auto time = first_of_month.time_since_epoch() + chrono::days(*day - 1) + chrono::hours(*hour) +
                    chrono::minutes(*minute) + chrono::seconds(*second) + chrono::milliseconds(fraction);
  return time.count() < 0 ? std::nullopt : std::optional(time.count());
}

}  // namespace korvi
