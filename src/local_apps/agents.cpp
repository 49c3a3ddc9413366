/*
 * Finds agent processes and the app that hosts each. find_agents marks processes by their command
 * or by a script path in their arguments. agent_records then leaves out those below another agent
 * and looks for a host, first among the ancestors, then in the process's environment. That second
 * lookup is a single listing for all records still without a host, and the identifiers it yields
 * are resolved through the BundleCache.
 */
#include "local_apps/agents.hpp"

#include "base/text.hpp"
#include "local_apps/listing.hpp"

namespace korvi {
namespace {

using AgentSign = std::pair<std::string_view, Agent>;

constexpr std::array agent_commands{AgentSign{"claude", Agent::claude_code}, AgentSign{"codex", Agent::codex}};

constexpr std::array agent_scripts{AgentSign{"@anthropic-ai/claude-code/cli.js", Agent::claude_code},
                                   AgentSign{"@anthropic-ai/claude-agent-sdk/cli.js", Agent::claude_code},
                                   AgentSign{"@openai/codex/bin/", Agent::codex}};

std::optional<Agent> agent_run_by_node(std::string_view command_line) {
  // Without a space `find` gives npos and the whole line is tested. "/opt/bin/node cli.js" passes
  // by its first word.
  if (!command_line.substr(0, command_line.find(' ')).ends_with("node")) return std::nullopt;
  for (const auto& [script, agent] : agent_scripts)
    if (command_line.contains(script)) return agent;
  return std::nullopt;
}

// The identifier goes between quotes into the query of search_bundle_id, so this set of characters
// also keeps quotes and spaces out of that query.
bool is_bundle_id(std::string_view text) {
  return text.size() <= 200 && text.contains('.') && is_alphanumeric_or(text, ".-_");
}

bool names_a_bundle_id(std::string_view variable) {
  return variable.ends_with("_BUNDLE_ID") && is_alphanumeric_or(variable, "_") &&
         std::ranges::none_of(variable, [](char byte) { return byte >= 'a' && byte <= 'z'; });
}

// An agent whose app is no longer among its ancestors still carries the app's identifier in its environment.
void add_hosts_from_environment(std::vector<AgentProcess>& records, BundleCache& bundles) {
  std::vector<ProcessId> without_host;
  for (const auto& record : records)
    if (!record.host) without_host.push_back(record.pid);

  std::map<ProcessId, std::string> identifiers;
  for (const auto& line : list_processes({"-E", "-ww", "-o", "pid=,command="}, without_host))
    if (auto identifier = bundle_id_in(line.rest)) identifiers[line.pid] = std::move(*identifier);

  // A host found among the ancestors is left as it is. An identifier that leads to no app leaves
  // the record without a host.
  for (auto& record : records)
    if (!record.host && identifiers.contains(record.pid))
      record.host = bundles.app_for_bundle_id(identifiers[record.pid]);
}

}  // namespace

std::optional<std::string> bundle_id_in(std::string_view command_line) {
  std::optional<std::string> main;
  std::optional<std::string> fallback;
  for (const auto token : split(command_line, ' ')) {
    const auto equals = token.find('=');
    if (equals == std::string_view::npos) continue;
    const auto name = token.substr(0, equals);
    const auto value = token.substr(equals + 1);
    if (!is_bundle_id(value)) continue;
    // This variable wins wherever it stands in the line. Of the other names, the first with a
    // valid value counts.
    if (name == "__CFBundleIdentifier") main = value;
    else if (!fallback && names_a_bundle_id(name)) fallback = value;
  }
  return main ? main : fallback;
}

AgentTable find_agents(const ProcessTable& processes) {
  AgentTable agents;
  for (const auto& [pid, entry] : processes)
    for (const auto& [command, agent] : agent_commands)
      if (last_component(entry.command) == command) agents[pid] = agent;
  for (const auto& line : list_processes({"-axo", "pid=,args="}))
    if (const auto agent = agent_run_by_node(line.rest)) agents[line.pid] = *agent;
  return agents;
}

std::vector<AgentProcess> agent_records(const AgentTable& agents, const ProcessTable& processes, BundleCache& bundles) {
  std::vector<AgentProcess> records;
  // If agent 10 runs shell 15 and that starts agent 20, then 20 has 10 above it and only 10 gets a
  // record.
  for (const auto& [pid, agent] : agents)
    if (std::ranges::none_of(ancestors_of(processes, pid), [&](ProcessId above) { return agents.contains(above); }))
      records.push_back({agent, pid, host_from_ancestors(processes, pid)});
  add_hosts_from_environment(records, bundles);
  // Has to follow the environment lookup, which may be what reveals our own app as the host.
  // Records without a host stay.
  std::erase_if(records, [](const AgentProcess& record) { return record.host && record.host->name == "Korvi"; });
  return records;
}

}  // namespace korvi
