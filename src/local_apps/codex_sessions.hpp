// Which app each open Codex session belongs to. A background server may hold the sessions of several apps:
// those are told apart by their folders and by when they began.
#pragma once

#include "local_apps/agents.hpp"
#include "local_apps/codex_files.hpp"

namespace korvi {

struct CodexStart {
  std::uint64_t started = 0;  // milliseconds since 1970; 0 when unknown
  std::optional<std::string> resumed;

  bool operator==(const CodexStart&) const = default;
};

struct CodexProcess {
  std::string app;
  std::string folder;
  std::optional<std::string> resumed;
  std::uint64_t started = 0;
};

using CodexSessionsByApp = std::map<std::string, SessionIds>;

// From a process's elapsed time and arguments. Nothing for a server or a batch run, where nobody sits.
std::optional<CodexStart> read_codex_start(std::string_view line, std::uint64_t now_seconds);

// The resumed sessions, and in each folder as many of the first as fresh processes run there.
std::vector<CodexSessionStart> keep_sessions_per_folder(const std::vector<CodexSessionStart>& starts,
                                                        const std::vector<CodexProcess>& processes);

std::optional<CodexProcess> pick_session_by_start(const CodexSessionStart& start,
                                                  const std::vector<CodexProcess>& candidates);

CodexSessionsByApp codex_sessions_by_app(const AgentTable& agents, const std::vector<AgentProcess>& records,
                                         const ProcessTable& processes);

}  // namespace korvi
