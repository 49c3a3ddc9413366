// Which processes are AI agents, and the app that each of them runs inside.
#pragma once

#include "local_apps/processes.hpp"

namespace korvi {

enum class Agent { claude_code, codex };

constexpr auto words_of(Agent) { return std::array<std::string_view, 2>{"claude-code", "codex"}; }

using AgentTable = std::map<ProcessId, Agent>;

struct AgentProcess {
  Agent agent{};
  ProcessId pid = 0;
  std::optional<HostApp> host;
};

// By the command's name, or by the script that Node runs.
AgentTable find_agents(const ProcessTable& processes);

// Without the agents that another agent started, and without our own.
std::vector<AgentProcess> agent_records(const AgentTable& agents, const ProcessTable& processes, BundleCache& bundles);

// The identifier of the app that started a process, from its command line with the environment after it.
std::optional<std::string> bundle_id_in(std::string_view command_line);

}  // namespace korvi
