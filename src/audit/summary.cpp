/*
 * Turns a parsed audit line into an activity entry, most of it copied over and the summary put
 * into words. `summary_by_kind` chooses the wording by the line's event and then its kind; where
 * it gives nothing, the tool's name and a shortened input detail take its place. Fields that a
 * sentence needs have a default wording, so a sparse line still gets a summary.
 */
#include "audit/summary.hpp"

#include <glib.h>

#include <algorithm>
#include <memory>

#include "base/text.hpp"

namespace korvi {
namespace {

using Table = std::map<std::string_view, std::string>;

// The ellipsis comes on top of the limit: "abcdef" cut to 4 gives "abcd…".
std::string cut(std::string_view text, std::size_t characters) {
  const auto start = first_characters(text, characters);
  return std::string(start) + (start.size() < text.size() ? "…" : "");
}

std::string service_display_name(std::string_view id) {
  if (id == "calendar") return "Google Calendar";
  const auto first = first_characters(id, 1);
  // ASCII apart, since in a Turkish locale "i" would not become "I".
  const auto upper_case = first.size() > 1 ? g_utf8_strup : g_ascii_strup;
  const std::unique_ptr<char, decltype(&g_free)> upper(upper_case(std::string(first).c_str(), -1), g_free);
  return upper.get() + std::string(id.substr(first.size()));
}

// Text with white space may be a command, and stays whole. "/a/b.txt" gives "b.txt"; without a
// slash `rfind` gives npos, and npos + 1 is 0, so everything stays. A final slash would leave
// nothing, hence the exception.
std::string shorten_path_text(const std::string& text) {
  if (find_white_space(text) != std::string::npos || text.ends_with('/')) return text;
  return text.substr(text.rfind('/') + 1);
}

// Three names give "a, b and c".
std::string join_names(const Line::List& names) {
  if (names.size() < 2) return names.empty() ? "nothing" : names.front();
  return fmt::format("{} and {}", fmt::join(names.begin(), names.end() - 1, ", "), names.back());
}

// The order of the keys is the order of preference: with both a "path" and a "command", the path
// wins. A value that isn't text is passed over.
Line::Text pick_input_detail(const Json& input) {
  for (const auto* key : {"file_path", "path", "command", "pattern", "url", "query"})
    if (const auto& value = json_member(input, key); value.is_string())
      return cut(value.get_ref<const std::string&>(), 400);
  return std::nullopt;
}

std::string lent_name(std::string_view owner, std::string_view what) {
  return fmt::format("{} ({})", service_display_name(owner), what);
}

std::string skill_name(std::string_view name) { return fmt::format("the {} skill", name); }

std::string work_tree_summary(const std::string& kind, const std::string& branch) {
  const Table steps{{"git.push", "Pushed"},
                    {"git.diff", "Looked at the changes on"},
                    {"git.update", "Updated"},
                    {"git.snapshot", "Saved the work on"},
                    {"git.worktree.add", "Made a workspace for"},
                    {"git.worktree.remove", "Removed the workspace for"}};
  // A kind outside the table is named as it is: "git.fetch" on "main" gives "Ran git.fetch on
  // main".
  return fmt::format("{} {}", steps.contains(kind) ? steps.at(kind) : fmt::format("Ran {} on", kind), branch);
}

// Without a path in the input there is no summary, and the entry falls back on the tool.
Line::Text folder_summary(const Line& line, const std::string& lead) {
  const auto& path = json_member(line.input, "path");
  if (!path.is_string()) return std::nullopt;
  return lead + shorten_path_text(path.get<std::string>());
}

std::string consent_summary(const Line& line) {
  auto names = line.items.value_or(Line::List{});
  for (auto& name : names) {
    const auto colon = name.find(':');
    if (colon == std::string::npos) continue;
    const auto rest = name.substr(colon + 1);
    // "skill:pdf" becomes "the pdf skill" and "mail:read" becomes "Mail (read)". `rest` is a copy,
    // so overwriting `name` doesn't touch it.
    name = name.starts_with("skill:") ? skill_name(rest) : lent_name(name.substr(0, colon), rest);
  }
  return "Asked to use " + join_names(names);
}

// Skills come first, then services in the map's order: the skill "pdf" and "mail" with "read" and
// "write" give "Lent the pdf skill and Mail (read and write)".
Line::Text lent_summary(const Line& line) {
  auto names = line.skills.value_or(Line::List{});
  std::ranges::transform(names, names.begin(), skill_name);
  if (line.connections)
    for (const auto& [service, access] : *line.connections)
      names.push_back(lent_name(service, fmt::to_string(fmt::join(access, " and "))));
  if (names.empty()) return std::nullopt;
  return "Lent " + join_names(names);
}

std::string connection_summary(const Line& line) {
  auto action = line.tool.value_or("something");
  std::ranges::replace(action, '_', ' ');
  // A missing `write` counts as reading, and a write without an `ok` as a mere try.
  const auto* verb = line.write != true ? "Read" : line.ok == true ? "Changed" : "Tried to change";
  return fmt::format("{} {}: {}", verb, service_display_name(line.service.value_or("a service")), action);
}

// The first match decides, so the events go before the kinds. An empty optional equals none of the
// words, which lets absent fields fall through to the end.
Line::Text summary_by_kind(const Line& line) {
  if (line.event == "op" && line.kind) return work_tree_summary(*line.kind, line.branch.value_or("its branch"));
  if (line.event == "term_open") return line.branch ? "Opened a terminal on " + *line.branch : "Opened a terminal";
  if (line.kind == "run") return line.task.value_or("").empty() ? "A run" : line.task;
  if (line.kind == "run_end") return line.ok == true ? "Finished" : "Failed";
  if (line.kind == "grant") return folder_summary(line, "Asked to work in ");
  if (line.kind == "folder_rule") return folder_summary(line, "Allowed inside ");
  if (line.kind == "consent") return consent_summary(line);
  if (line.kind == "lent") return lent_summary(line);
  if (line.kind == "connection") return connection_summary(line);
  return std::nullopt;
}

}  // namespace

ActivityEntry summarize_audit_entry(const Line& line) {
  const auto detail = pick_input_detail(line.input);
  // The tool "Read" with "/a/b.txt" gives "Read b.txt", while `detail` keeps the path, up to 400
  // characters.
  const auto tool_summary = line.tool.value_or("something") + (detail ? ' ' + cut(shorten_path_text(*detail), 48) : "");
  // The event wins over the kind: a "git.push" logged with the event "op" has the kind "op" here,
  // and its summary tells of the push.
  return {.at = line.at.value_or(""),
          .kind = line.event.value_or(line.kind.value_or("event")),
          .run_id = line.run_id,
          .app_id = line.app_id,
          .app = line.app,
          .runtime = line.runtime,
          .task = line.task,
          .ok = line.ok,
          .error = line.error,
          .summary = summary_by_kind(line).value_or(tool_summary),
          .tool = line.tool,
          .detail = detail,
          .decision = line.decision,
          .reason = line.reason,
          .cwd = line.cwd,
          .via = line.via,
          .service = line.service,
          .write = line.write};
}

}  // namespace korvi
