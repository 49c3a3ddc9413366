// The session that a Claude Code process runs, from the file that it keeps under its process id.
#pragma once

#include "local_apps/local_app.hpp"

namespace korvi {

struct ClaudeSession {
  std::string id;
  std::optional<std::uint64_t> started;  // milliseconds since 1970
};

// 1 to 64 ASCII letters, digits and dashes.
bool session_id_ok(std::string_view text);

// Blocks.
std::optional<ClaudeSession> read_claude_session(ProcessId pid);

}  // namespace korvi
