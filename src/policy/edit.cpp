/*
 * Applies one change to the rules document held in memory; nothing here touches the file.
 * `edit_policy` makes sure the document is an object and hands the change to the `edit` overload
 * for its kind. An overload checks its input before it writes, so a refusal leaves the keys alone,
 * except that `PassportAll` can stop partway. The writing goes through shared helpers that replace
 * values of the wrong type and tidy emptied entries. `seed_roots` has to run before `edit_policy`,
 * because some folder changes look for their folder in the document's own `roots`.
 */
#include "policy/edit.hpp"

#include <algorithm>
#include <set>

#include "base/text.hpp"

namespace korvi {
namespace {

constexpr auto not_a_permission = "That is not a permission this machine can hold.";
constexpr auto not_a_folder = "That isn't a folder on this machine.";
constexpr auto not_a_root = "That folder isn't one this machine lets apps use.";
constexpr auto not_a_runtime = "That isn't a runtime on this machine.";
constexpr auto not_a_model = "That isn't a model name.";
constexpr auto not_an_app = "That isn't an app this machine knows.";

// In the order of `ToolBucket`.
constexpr std::array tool_lists{"allowTools", "askTools", "denyTools"};
constexpr std::array effort_levels{"low", "medium", "high", "xhigh", "max"};

// Checks

bool holds(const auto& list, std::string_view text) { return std::ranges::find(list, text) != std::ranges::end(list); }

// An empty list passes, and several changes rely on that: they take an empty list to mean that the
// entry should go.
bool is_list_of(const Texts& list, std::size_t most, auto is_valid) {
  return list.size() <= most && std::ranges::all_of(list, is_valid);
}

// Refusing empty text here is what lets the callers below read `text[0]` after this check.
bool is_name(std::string_view text, std::size_t longest, std::string_view signs) {
  return !text.empty() && text.size() <= longest && is_alphanumeric_or(text, signs);
}

bool has_capital(std::string_view text) {
  return std::ranges::any_of(text, [](char letter) { return letter >= 'A' && letter <= 'Z'; });
}

bool is_short_name(std::string_view text) { return is_name(text, 64, "-_"); }
bool is_long_name(std::string_view text) { return is_name(text, 128, "-_"); }
bool is_skill_name(std::string_view text) { return is_name(text, 64, "-") && !has_capital(text) && text[0] != '-'; }
bool is_effort_level(std::string_view text) { return holds(effort_levels, text); }
bool check_folder_path(std::string_view text) { return text.starts_with('/'); }
bool are_tool_names(const Texts& names) { return is_list_of(names, 64, is_short_name); }

// Digits sort below letters in ASCII, so the last test keeps a digit from coming first: "s3"
// passes, "3s" does not.
bool is_service_name(std::string_view text) {
  return text.size() >= 2 && is_name(text, 24, "") && !has_capital(text) && text[0] >= 'a';
}

bool are_ai_names(const Texts& names) {
  return is_list_of(names, 32, [](std::string_view name) { return is_name(name, 128, "_-.@:/"); });
}

// The document. People and the worker write it too, so any key may hold anything.

Texts list_at(const Json& object, std::string_view key) {
  Texts list;
  // A value that is no array gives an empty list, and entries that are not text are skipped:
  // `["a", 3]` gives `["a"]`. A caller that writes the list back therefore drops them from the
  // document.
  if (const auto& value = json_member(object, key); value.is_array())
    for (const auto& entry : value)
      if (entry.is_string()) list.push_back(entry.get<std::string>());
  return list;
}

// Callers pass `document[key]`, which creates a null for a missing key. This turns that null, or a
// value of another type, into an empty object that can take entries.
Json& make_object(Json& value) {
  if (!value.is_object()) value = Json::object();
  return value;
}

// Null when the key holds no object.
Json* object_at(Json& object, const std::string& key) {
  // The lookup comes first because `object[key]` on a missing key would add a null to the
  // document.
  return json_member(object, key).is_object() ? &object[key] : nullptr;
}

// Never creates the map, and leaves it as `{}` when its last entry goes.
void remove_entry(Json& document, const std::string& key, const std::string& name) {
  if (auto* map = object_at(document, key)) map->erase(name);
}

// Stores a text or a list; an empty one stands for having no entry.
void set_entry(Json& document, const std::string& key, const std::string& name, const auto& value) {
  // Without this test, removing an entry from a map that does not exist would leave an empty map
  // behind.
  if (value.empty()) remove_entry(document, key, name);
  else make_object(document[key])[name] = value;
}

void drop_if_empty(Json& object, const std::string& key) {
  // For JSON, `empty()` holds for null, `[]` and `{}`, but not for `false`, 0 or an empty text, so
  // those stay.
  if (json_member(object, key).empty()) object.erase(key);
}

// As `set_entry`, and the key goes with its last entry.
void set_grant(Json& document, const std::string& key, const std::string& app, const Json& grant) {
  // Needed even when the grant is empty: a value of the wrong type under this key becomes `{}`
  // here and is then dropped, while `remove_entry` alone would leave it.
  make_object(document[key]);
  set_entry(document, key, app, grant);
  drop_if_empty(document, key);
}

// Writes all three lists. The tools end up at the end of one of them, or in none.
void move_tools(Json& rules, const Texts& tools, std::optional<changes::Bucket> to) {
  for (std::size_t index = 0; index < tool_lists.size(); ++index) {
    auto list = list_at(rules, tool_lists[index]);
    // The tools leave all three lists before they join one, so a tool never stands in two buckets.
    // With Bash in `allowTools` and `to` set to ask, Bash is erased there and appended to
    // `askTools`. Without a `to` it is just erased.
    std::erase_if(list, [&](const auto& tool) { return holds(tools, tool); });
    if (to && to->bucket == static_cast<ToolBucket>(index)) list.insert(list.end(), tools.begin(), tools.end());
    // Written even when empty, so afterwards each of the three keys holds an array. The `Tools`
    // change counts on this when it reads `askTools`.
    rules[tool_lists[index]] = list;
  }
}

// A rule that says "ask" needs someone to ask.
void ensure_ask_mode(Json& document) {
  document["permissionMode"] = "ask";
  // An approver of "remote" is kept; a missing one or one with another value becomes "desktop".
  if (json_member(document, "approver") != "remote") document["approver"] = "desktop";
}

void follow_root_rename(Json& document, const std::string& old_root, const std::optional<std::string>& new_root) {
  // A missing key stays missing, because an empty list written here would override the worker's
  // own value in the status.
  if (!document.contains("noConfirm")) return;
  auto folders = list_at(document, "noConfirm");
  if (new_root) std::ranges::replace(folders, old_root, *new_root);
  else std::erase(folders, old_root);
  document["noConfirm"] = folders;
}

// Tools

Result<> edit(Json& document, const changes::Tools& change) {
  if (change.tools.empty()) return refuse("No permission was named.");
  if (!are_tool_names(change.tools)) return refuse(not_a_permission);
  move_tools(document, change.tools, change.to);
  // Looks at the whole list and not just at this change: allowing Read while Bash is still on ask
  // also sets the ask mode.
  if (!document["askTools"].empty()) ensure_ask_mode(document);
  return {};
}

Result<> edit(Json& document, const changes::FolderTools& change) {
  if (change.tools.empty() || !are_tool_names(change.tools)) return refuse(not_a_permission);
  // A folder that already has a rule can be edited even when `roots` does not list it.
  const bool has_rule = json_member(json_member(document, "folders"), change.root).is_object();
  if (!has_rule && !holds(list_at(document, "roots"), change.root)) return refuse(not_a_root);

  auto& folders = make_object(document["folders"]);
  auto& rule = make_object(folders[change.root]);
  move_tools(rule, change.tools, change.to);
  // Unlike the top level, a folder's rule keeps no empty lists, and a rule without anything left
  // goes too. `folders` itself stays as `{}`: `overlay_status` keeps the worker's value for a key
  // the file lacks, so without it the removed rule would still show.
  for (const auto* list : tool_lists) drop_if_empty(rule, list);
  drop_if_empty(folders, change.root);
  if (change.to && change.to->bucket == ToolBucket::ask) ensure_ask_mode(document);
  return {};
}

Result<> edit(Json& document, const changes::Preset& change) {
  struct Lists {
    Texts allow, ask, deny;
  };
  // Each preset places the same nine tools, so changing from one to another leaves none of them in
  // its old bucket. A tool that is added to one preset has to be added to the others as well.
  const ByName<Lists> presets{
      {"relaxed",
       {.allow = {"Read", "Glob", "Grep", "Write", "Edit", "NotebookEdit"}, .ask = {"Bash", "WebSearch", "WebFetch"}}},
      {"balanced",
       {.allow = {"Read", "Glob", "Grep"},
        .ask = {"Write", "Edit", "NotebookEdit", "Bash"},
        .deny = {"WebSearch", "WebFetch"}}},
      {"careful", {.ask = {"Read", "Glob", "Grep", "Write", "Edit", "NotebookEdit", "Bash", "WebSearch", "WebFetch"}}},
  };
  const auto preset = presets.find(change.preset);
  if (preset == presets.end()) return refuse("That isn't one of the three presets.");
  // The three calls build on each other, since each takes its own tools out of wherever they were.
  // Tools that no preset names stay in their lists.
  move_tools(document, preset->second.allow, changes::Bucket{ToolBucket::allow});
  move_tools(document, preset->second.ask, changes::Bucket{ToolBucket::ask});
  move_tools(document, preset->second.deny, changes::Bucket{ToolBucket::deny});
  // No test is needed, as each preset puts at least Bash on ask.
  ensure_ask_mode(document);
  return {};
}

Result<> edit(Json& document, const changes::Browser& change) {
  document["browser"] = change.on;
  // Turning the browser off leaves the permission mode as it is, since other rules may still need
  // it.
  if (change.on) ensure_ask_mode(document);
  return {};
}

Result<> edit(Json& document, const changes::Concurrency& change) {
  // Values outside the range are moved to its nearest end and not refused: 0 becomes 1 and 100
  // becomes 64.
  document["maxConcurrency"] = std::clamp(change.value, 1U, 64U);
  return {};
}

// Folders

Result<> edit(Json& document, const changes::Root& change) {
  if (!check_folder_path(change.path)) return refuse(not_a_folder);
  document["roots"] = Texts{change.path};
  document["defaultCwd"] = change.path;
  // The rules of all other folders go, as their folders are no longer listed. The rule of the
  // chosen folder, if it has one, is kept.
  if (auto* folders = object_at(document, "folders"))
    std::erase_if(folders->get_ref<Json::object_t&>(), [&](const auto& rule) { return rule.first != change.path; });
  return {};
}

Result<> edit(Json& document, const changes::AddRoot& change) {
  if (!check_folder_path(change.path)) return refuse(not_a_folder);
  auto roots = list_at(document, "roots");
  if (!holds(roots, change.path)) roots.push_back(change.path);
  document["roots"] = roots;
  return {};
}

Result<> edit(Json& document, const changes::ReplaceRoot& change) {
  if (!check_folder_path(change.path)) return refuse(not_a_folder);
  auto roots = list_at(document, "roots");
  const auto replaced = std::ranges::find(roots, change.from);
  if (replaced == roots.end()) return refuse(not_a_root);
  // Tested after the lookup, so an unlisted folder is still refused. Going on with equal paths
  // would be harmful: the erase below would take the folder out of the list altogether.
  if (change.path == change.from) return {};

  // The new folder takes the old one's position: in `[a, b, c]`, replacing b with d gives `[a, d,
  // c]`. If it is already listed, the old one is just erased: replacing b with c gives `[a, c]`.
  if (!holds(roots, change.path)) *replaced = change.path;
  // Every mention: a folder listed twice would stay open to apps, without the rule that moves away below.
  std::erase(roots, change.from);
  document["roots"] = roots;
  if (json_member(document, "defaultCwd") == change.from) document["defaultCwd"] = change.path;
  // The rule moves with the folder and overwrites one that the new path already had.
  if (auto* folders = object_at(document, "folders"); folders && folders->contains(change.from)) {
    (*folders)[change.path] = (*folders)[change.from];
    folders->erase(change.from);
  }
  follow_root_rename(document, change.from, change.path);
  return {};
}

Result<> edit(Json& document, const changes::RemoveRoot& change) {
  auto roots = list_at(document, "roots");
  // Erases every mention and works on a copy, so the refusal for the last folder below still finds
  // the document unchanged.
  if (std::erase(roots, change.root) == 0) return refuse(not_a_root);
  if (roots.empty()) return refuse("Apps need at least one folder to work in.");
  document["roots"] = roots;
  // A missing default is filled in too, because the worker's own value would otherwise stay in the
  // status and could be the folder just removed.
  if (!document.contains("defaultCwd") || document["defaultCwd"] == change.root) document["defaultCwd"] = roots.front();
  remove_entry(document, "folders", change.root);
  follow_root_rename(document, change.root, std::nullopt);
  return {};
}

// AIs and their models

Result<> edit(Json& document, const changes::DefaultModel& change) {
  if (!is_short_name(change.runtime)) return refuse(not_a_runtime);
  // An empty model passes and makes `set_entry` remove the runtime's default.
  if (!change.model.empty() && !check_name(change.model)) return refuse(not_a_model);
  set_entry(document, "defaultModels", change.runtime, change.model);
  return {};
}

Result<> edit(Json& document, const changes::DefaultEffort& change) {
  if (!is_short_name(change.runtime)) return refuse(not_a_runtime);
  if (!change.effort.empty() && !is_effort_level(change.effort)) return refuse("That isn't an effort level.");
  set_entry(document, "defaultEfforts", change.runtime, change.effort);
  return {};
}

Result<> edit(Json& document, const changes::AllowModels& change) {
  if (!is_short_name(change.runtime)) return refuse(not_a_runtime);
  if (!is_list_of(change.models, 64, check_name)) return refuse("That isn't a list of model names.");
  set_entry(document, "allowModels", change.runtime, change.models);
  // An empty list lifts the limit on models, and the effort limits of this runtime go with it.
  if (change.models.empty()) remove_entry(document, "allowEfforts", change.runtime);
  return {};
}

Result<> edit(Json& document, const changes::AllowEfforts& change) {
  if (!is_short_name(change.runtime)) return refuse(not_a_runtime);
  if (!check_name(change.model)) return refuse(not_a_model);
  if (!is_list_of(change.efforts, effort_levels.size(), is_effort_level))
    return refuse("That isn't a list of effort levels.");

  // Naming no level or all five means no limit, so the model's entry is removed. A list such as
  // low and high is stored as given. Repeated levels do not count towards all five, since each
  // known level is looked up.
  const auto is_allowed = [&](std::string_view level) { return holds(change.efforts, level); };
  if (!change.efforts.empty() && !std::ranges::all_of(effort_levels, is_allowed)) {
    // One level deeper than elsewhere: the runtime serves as the key and the model as the name,
    // giving `allowEfforts[runtime][model]`.
    set_entry(make_object(document["allowEfforts"]), change.runtime, change.model, change.efforts);
  } else if (auto* limits = object_at(document, "allowEfforts"); limits && object_at(*limits, change.runtime)) {
    // The runtime goes with its last model, while `allowEfforts` stays as `{}` so that the status
    // does not fall back to the old limits.
    remove_entry(*limits, change.runtime, change.model);
    drop_if_empty(*limits, change.runtime);
  }
  return {};
}

Result<> edit(Json& document, const changes::PreferRuntime& change) {
  if (change.runtime.empty()) document.erase("preferRuntime");
  else if (is_short_name(change.runtime)) document["preferRuntime"] = change.runtime;
  else return refuse("That isn't an AI on this machine.");
  return {};
}

// What one app may do

Result<> edit(Json& document, const changes::AppRuntimes& change) {
  if (!is_long_name(change.app)) return refuse(not_an_app);
  // No value and an empty list mean the same here: both remove the app's entry.
  const auto runtimes = change.runtimes.value_or(Texts{});
  if (!are_ai_names(runtimes)) return refuse("That isn't a list of AIs on this machine.");
  set_entry(document, "appRuntimes", change.app, runtimes);
  return {};
}

Result<> edit(Json& document, const changes::AppTools& change) {
  if (!is_long_name(change.app)) return refuse(not_an_app);
  // Here an empty list differs from no value: it is stored as `[]`, while no value removes the
  // app's entry.
  if (!change.tools) remove_entry(document, "appTools", change.app);
  else if (are_tool_names(*change.tools)) make_object(document["appTools"])[change.app] = *change.tools;
  else return refuse("That isn't a list of tools.");
  return {};
}

Result<> edit(Json& document, const changes::Passport& change) {
  if (!is_long_name(change.app)) return refuse(not_an_app);
  auto& grants = make_object(document["passport"]);
  // Turning on an app that already has a grant changes nothing, so a grant with other contents is
  // not reset to the plain one.
  if (!change.on) grants.erase(change.app);
  else if (!grants.contains(change.app)) grants[change.app]["read"] = Texts{"me"};
  drop_if_empty(document, "passport");
  return {};
}

Result<> edit(Json& document, const changes::PassportAll& change) {
  // The count is tested before the first edit. A bad name later in the list is found after the
  // apps before it have been changed, so the document must then be thrown away.
  if (change.apps.size() > 256) return refuse("That's more apps than this machine knows.");
  for (const auto& app : change.apps)
    if (auto edited = edit(document, changes::Passport{app, change.on}); !edited) return edited;
  return {};
}

Result<> edit(Json& document, const changes::Chats& change) {
  if (!is_long_name(change.app)) return refuse(not_an_app);
  if (!std::ranges::all_of(change.access, [](const auto& word) { return word == "read" || word == "continue"; }))
    return refuse("That isn't something an app can do with chats.");
  // The set sorts the words and removes repeats: read, continue, read is stored as `["continue",
  // "read"]`. Without words the app's entry goes.
  set_grant(document, "chats", change.app, std::set(change.access.begin(), change.access.end()));
  return {};
}

Result<> edit(Json& document, const changes::KeepChats& change) {
  // Off is stored as the JSON value `false`, the other two as text.
  if (change.keep == "off") document["keepChats"] = false;
  else if (change.keep == "all" || change.keep == "words") document["keepChats"] = change.keep;
  else return refuse("That isn't a way to keep chats.");
  return {};
}

Result<> edit(Json& document, const changes::Skill& change) {
  if (!is_long_name(change.app)) return refuse(not_an_app);
  if (!is_skill_name(change.skill)) return refuse("That isn't a skill name.");
  auto skills = list_at(json_member(document, "skills"), change.app);
  // Erased first in either case, so that turning on a skill twice does not list it twice.
  std::erase(skills, change.skill);
  if (change.on) skills.push_back(change.skill);
  set_grant(document, "skills", change.app, skills);
  return {};
}

Result<> edit(Json& document, const changes::Connection& change) {
  if (!is_long_name(change.app)) return refuse(not_an_app);
  if (!is_service_name(change.service)) return refuse("That isn't a connection on this machine.");
  if (!is_list_of(change.access, 2, [](const auto& word) { return word == "read" || word == "write"; }))
    return refuse("A connection can only be read or written.");
  // A copy is edited and then stored whole. Empty access drops the service, the last service takes
  // the app's entry with it, and the last app takes `connections`.
  auto services = json_member(json_member(document, "connections"), change.app);
  make_object(services)[change.service] = std::set(change.access.begin(), change.access.end());
  drop_if_empty(services, change.service);
  set_grant(document, "connections", change.app, services);
  return {};
}

}  // namespace

Result<> edit_policy(Json& document, const Change& change) {
  // The overload is chosen at compile time, so a new kind of change does not build until it has an
  // `edit` of its own.
  return std::visit([&](const auto& kind) { return edit(make_object(document), kind); }, change);
}

void seed_roots(Json& document, const Change& change, const Texts& reported_roots) {
  // `Root` is not listed because it overwrites `roots` without reading it.
  if (!change.is<changes::AddRoot, changes::ReplaceRoot, changes::RemoveRoot, changes::FolderTools>()) return;
  // If the file lists no folders and the worker reports a and b, removing a must leave b. Without
  // the copy the change would be refused, as a would not be found.
  if (list_at(document, "roots").empty() && !reported_roots.empty()) make_object(document)["roots"] = reported_roots;
}

}  // namespace korvi
