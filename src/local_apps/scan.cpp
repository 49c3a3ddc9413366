/*
 * Builds the list of local apps from a single process table, so that all steps see the same
 * processes. Agents are found in it and grouped by host, apps from the history join them, and then
 * the ways to move chats, the sessions and the chats are filled in before the sort. The caches and
 * the history in Shared live as long as the scanner, and scans that run side by side use the same
 * ones.
 */
#include "local_apps/scan.hpp"

#include "local_apps/app_history.hpp"
#include "local_apps/cmux_layout.hpp"
#include "local_apps/grouping.hpp"
#include "local_apps/stable_order.hpp"

namespace korvi {
namespace {

bool holds_bundle(const std::vector<LocalApp>& apps, const std::string& bundle) {
  return std::ranges::any_of(apps, [&](const LocalApp& app) { return app.bundle == bundle; });
}

// An app without agents stays in the list for as long as it is installed.
void merge_app_list(std::vector<LocalApp>& apps, AppHistory& history, const ProcessTable& processes) {
  for (const auto& [name, bundle] : history.remember_apps(apps))
    if (!holds_bundle(apps, bundle))
      apps.push_back({.name = name,
                      .bundle = bundle,
                      .open = app_is_open(bundle, processes),
                      .moves_out = moves_out_by_bundle(bundle)});
}

// An entry made here keeps moves_out false, and comes too late for the loop that sets moves_in.
void add_antigravity(std::vector<LocalApp>& apps, const ProcessTable& processes) {
  const std::string bundle = "/Applications/Antigravity.app";
  if (path_exists(bundle) && !holds_bundle(apps, bundle))
    apps.push_back({.name = "Antigravity", .bundle = bundle, .open = app_is_open(bundle, processes)});
}

void add_claude_sessions(LocalApp& app, LayoutCache& layouts) {
  if (!app.bundle) return;
  for (const auto pid : app.pids)
    if (auto session = read_claude_session(pid)) app.running.push_back(std::move(session->id));
  if (is_cmux(*app.bundle)) app.layout = layouts.cmux_layout();
}

}  // namespace

// All that outlasts a scan.
struct LocalAppScanner::Shared {
  BundleCache bundles;
  LayoutCache layouts;
  AppHistory history;
};

LocalAppScanner::LocalAppScanner(Tasks& tasks) : tasks_(tasks), shared_(std::make_unique<Shared>()) {}

// Defined here, where Shared is complete, since unique_ptr cannot destroy a type that is only
// declared.
LocalAppScanner::~LocalAppScanner() = default;

Task<std::vector<LocalApp>> LocalAppScanner::scan_local_apps() {
  // The job holds `this`, so the scanner must outlive it.
  return tasks_.blocking([this] {
    try {
      return scan_blocking();
    } catch (const std::exception&) {
      return std::vector<LocalApp>();  // other programs' files must not be able to end this one
    }
  });
}

std::vector<LocalApp> LocalAppScanner::scan_blocking() {
  auto& [bundles, layouts, history] = *shared_;
  const auto processes = read_process_table();
  // Leaving here means that this scan tells the history nothing when `ps` could not be started.
  if (!processes) return {};
  const auto agents = find_agents(*processes);
  const auto records = agent_records(agents, *processes, bundles);
  auto codex = codex_sessions_by_app(agents, records, *processes);

  auto apps = group_agents(records, working_folders(records), std::move(codex), *processes);
  merge_app_list(apps, history, *processes);
  for (auto& app : apps)
    if (app.bundle) app.moves_in = bundles.bundle_kind(*app.bundle);
  add_antigravity(apps, *processes);

  for (auto& app : apps) add_claude_sessions(app, layouts);
  // Runs once the running, codex and layout sessions are in place, as they are filled by the steps
  // above.
  history.merge_chats(apps);
  sort_stably(apps, app_order);
  return apps;
}

}  // namespace korvi
