/*
 * Turns agent processes into the list of apps that they run in. working_folders reads the folder
 * of each process and shortens it; group_agents then gathers the processes under their host's
 * name, counts agents and folders, and moves in the Codex sessions of each app. A process whose
 * folder can't be read still counts as a session, but adds no folder.
 */
#include "local_apps/grouping.hpp"

#include "local_apps/stable_order.hpp"
#include "local_apps/tool_folder.hpp"

namespace korvi {
namespace {

struct AppGroup {
  LocalApp app;
  std::map<std::string, unsigned> folder_counts;
};

std::vector<std::string> most_used_first(const std::map<std::string, unsigned>& counts) {
  std::vector<std::string> folders;
  folders.reserve(counts.size());
  for (const auto& entry : counts) folders.push_back(entry.first);
  // The folders leave the map in name order and the sort is stable, so equal counts stay
  // alphabetical.
  sort_stably(folders, std::greater{}, [&](const std::string& folder) { return counts.at(folder); });
  return folders;
}

}  // namespace

std::optional<std::string> short_folder(std::string_view folder, std::string_view home) {
  if (folder == "/") return std::nullopt;
  // The rest must be empty or begin with "/", or a sibling would match: with the home "/home/me",
  // "/home/me/x" gives "~/x" but "/home/media" stays whole.
  if (!home.empty() && folder.starts_with(home))
    if (const auto rest = folder.substr(home.size()); rest.empty() || rest.starts_with('/'))
      return fmt::format("~{}", rest);
  return std::string(folder);
}

FolderTable working_folders(const std::vector<AgentProcess>& records) {
  const auto home = home_text();
  FolderTable folders;
  for (const auto& record : records)
    if (const auto folder = cwd_of_pid(record.pid))
      if (auto shortened = short_folder(*folder, home)) folders[record.pid] = std::move(*shortened);
  return folders;
}

std::vector<LocalApp> group_agents(const std::vector<AgentProcess>& records, const FolderTable& folders,
                                   CodexSessionsByApp codex, const ProcessTable& processes) {
  std::map<std::string, AppGroup> groups;
  for (const auto& [agent, pid, host] : records) {
    auto& [app, folder_counts] = groups[host ? host->name : "Other"];
    // Empty pids mark the group's first process, whose bundle the group keeps, so this has to come
    // before the push below.
    if (host && app.pids.empty()) app.bundle = host->bundle;
    ++app.sessions[std::string(words_of(agent)[std::to_underlying(agent)])];
    app.pids.push_back(pid);
    if (const auto folder = folders.find(pid); folder != folders.end()) ++folder_counts[folder->second];
  }

  std::vector<LocalApp> apps;
  for (auto& [name, group] : groups) {
    auto& app = apps.emplace_back(std::move(group.app));
    app.name = name;
    app.folders = most_used_first(group.folder_counts);
    app.codex = std::move(codex[name]);
    app.open = !app.bundle || app_is_open(*app.bundle, processes);
    app.moves_out = true;
  }
  return apps;
}

bool app_order(const LocalApp& first, const LocalApp& second) {
  // Compared from the left, greater first: a bundle outweighs any number of processes, and being
  // open only settles equal counts.
  const auto rank = [](const LocalApp& app) { return std::tuple(app.bundle.has_value(), app.pids.size(), app.open); };
  return rank(first) > rank(second);
}

}  // namespace korvi
