/*
 * Looks up the session file named after a process id and takes the session's id and start from it.
 */
#include "local_apps/claude_session.hpp"

#include "base/text.hpp"
#include "local_apps/stored_json.hpp"
#include "local_apps/tool_folder.hpp"

namespace korvi {

bool session_id_ok(std::string_view text) {
  return !text.empty() && text.size() <= 64 && is_alphanumeric_or(text, "-");
}

std::optional<ClaudeSession> read_claude_session(ProcessId pid) {
  const auto file = stored_json(tool_folder("CLAUDE_CONFIG_DIR", ".claude") / "sessions" / fmt::format("{}.json", pid));
  auto id = read_json<std::string>(json_member(file, "sessionId"));
  // Without a valid id there is no session. A missing start time is tolerated and leaves `started`
  // empty.
  if (!id || !session_id_ok(*id)) return std::nullopt;
  const auto started = read_json<std::uint64_t>(json_member(file, "startedAt"));
  return ClaudeSession{std::move(*id), started ? std::optional(*started) : std::nullopt};
}

}  // namespace korvi
