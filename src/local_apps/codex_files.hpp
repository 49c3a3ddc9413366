// The session files that a Codex process holds open, and what their first lines say.
#pragma once

#include "base/files.hpp"
#include "local_apps/local_app.hpp"

namespace korvi {

inline constexpr std::size_t codex_id_length = 36;

struct CodexSessionFile {
  std::string id;
  std::string path;
};

struct CodexSessionStart {
  std::string id;
  std::string folder;
  std::int64_t started = 0;  // milliseconds since 1970
  std::optional<fs::file_time_type> modified;
};

std::vector<CodexSessionFile> find_session_files(ProcessId pid, std::string_view sessions_folder);

// Reads no further than the first line.
std::optional<CodexSessionStart> read_session_start(const CodexSessionFile& file);

// Milliseconds since 1970 of a text like "2025-03-04T05:06:07.890Z", always taken as UTC. Nothing before 1970.
std::optional<std::int64_t> parse_session_time(std::string_view text);

}  // namespace korvi
