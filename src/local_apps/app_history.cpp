/*
 * Merges what a scan found into two JSON files and hands the merged result back. Both methods hold
 * the lock from reading their file to replacing it, so a second thread starts from what the first
 * has stored. A failed write is ignored: the caller still gets its result, and the next scan
 * merges again.
 */
#include "local_apps/app_history.hpp"

#include <unordered_set>

#include "base/environment.hpp"
#include "local_apps/stored_json.hpp"

namespace korvi {
namespace {

constexpr std::size_t most_chats = 2'000;

using NamesAndBundles = std::vector<std::vector<std::string>>;
using ChatsByBundle = std::map<std::string, SessionIds>;

std::vector<HostApp> read_app_list(const fs::path& file) {
  std::vector<HostApp> listed;
  for (const auto& pair : read_json<NamesAndBundles>(stored_json(file)).value_or(NamesAndBundles{})) {
    // One entry that is not a pair discards the whole list, which then starts again from the apps
    // passed in.
    if (pair.size() != 2) return {};
    listed.push_back({pair[0], pair[1]});
  }
  return listed;
}

// Live ids go first, so at the limit the tail of the stored ones is the first to drop off.
SessionIds merged_chats(const LocalApp& app, const SessionIds& stored) {
  SessionIds merged;
  // Views into the four source lists, which don't change while `merged` grows. Views into `merged`
  // itself could dangle when it reallocates.
  std::unordered_set<std::string_view> seen;
  for (const auto* ids : {&app.running, &app.codex, &app.layout, &stored})
    for (const auto& id : *ids)
      if (merged.size() < most_chats && seen.insert(id).second) merged.push_back(id);
  return merged;
}

}  // namespace

std::vector<HostApp> AppHistory::remember_apps(const std::vector<LocalApp>& apps) {
  const auto file = home_dir() / "local-apps.json";
  const std::scoped_lock lock(updating_);
  auto listed = read_app_list(file);
  std::erase_if(listed, [](const HostApp& entry) { return !path_exists(entry.bundle); });
  for (const auto& app : apps)
    if (app.bundle && std::ranges::count(listed, *app.bundle, &HostApp::bundle) == 0)
      listed.push_back({app.name, *app.bundle});

  NamesAndBundles pairs;
  for (const auto& entry : listed) pairs.push_back({entry.name, entry.bundle});
  (void)replace_file(file, write_json(pairs));
  return listed;
}

void AppHistory::merge_chats(std::vector<LocalApp>& apps) {
  const auto file = home_dir() / "app-chats.json";
  const std::scoped_lock lock(updating_);
  auto chats = read_json<ChatsByBundle>(stored_json(file)).value_or(ChatsByBundle{});
  bool changed = false;
  for (auto& app : apps) {
    if (!app.bundle) continue;
    // An unknown bundle gets an empty entry here. Two apps with one bundle share the entry, so the
    // second also takes up the chats of the first.
    auto& stored = chats[*app.bundle];
    app.chats = merged_chats(app, stored);
    if (std::exchange(stored, app.chats) != app.chats) changed = true;
  }
  if (changed) (void)replace_file(file, write_json(chats));
}

}  // namespace korvi
