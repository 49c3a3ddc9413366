// From agent processes to apps, and the order in which the apps are shown.
#pragma once

#include "local_apps/codex_sessions.hpp"

namespace korvi {

using FolderTable = std::map<ProcessId, std::string>;

// With "~" for the home folder. Nothing for "/", where a process only sits for want of a folder.
std::optional<std::string> short_folder(std::string_view folder, std::string_view home);

FolderTable working_folders(const std::vector<AgentProcess>& records);

// One app for each host's name, in name order, with all that its processes tell.
std::vector<LocalApp> group_agents(const std::vector<AgentProcess>& records, const FolderTable& folders,
                                   CodexSessionsByApp codex, const ProcessTable& processes);

// Apps with a bundle first, then the busiest, then the open ones.
bool app_order(const LocalApp& first, const LocalApp& second);

}  // namespace korvi
