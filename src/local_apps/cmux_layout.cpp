/*
 * Collects session ids from the saved layout by walking its whole JSON tree, and caches them under
 * the file's modification time.
 */
#include "local_apps/cmux_layout.hpp"

#include "local_apps/claude_session.hpp"
#include "local_apps/stored_json.hpp"
#include "local_apps/tool_folder.hpp"

namespace korvi {
namespace {

void walk_agent_json(const Json& value, SessionIds& ids) {
  if (!value.is_structured()) return;
  if (const auto& agent = json_member(value, "agent"); json_member(agent, "kind") == "claude") {
    auto id = read_json<std::string>(json_member(agent, "sessionId")).value_or("");
    // A session shown in several places is listed once, where it is first met.
    if (session_id_ok(id) && std::ranges::count(ids, id) == 0) ids.push_back(std::move(id));
  }
  for (const auto& inner : value) walk_agent_json(inner, ids);
}

}  // namespace

SessionIds LayoutCache::cmux_layout() {
  const auto file = fs::path(home_text()) / "Library/Application Support/cmux/session-com.cmuxterm.app.json";
  // Taken before the file is read: if the file changes meanwhile, the next call sees another time
  // and reads it again.
  const auto modified = modification_time(file);
  if (!modified) return {};
  // The lock covers the comparison and the copy, but not the slow parsing below.
  if (const std::scoped_lock lock(mutex_); modified == modified_) return ids_;

  SessionIds ids;
  walk_agent_json(stored_json(file), ids);
  const std::scoped_lock lock(mutex_);
  modified_ = modified;
  return ids_ = std::move(ids);
}

}  // namespace korvi
