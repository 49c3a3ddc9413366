// The rules that paired apps must keep, as the worker reports them.
#pragma once

#include "base/record.hpp"

namespace korvi {

using Texts = std::vector<std::string>;

// Sorted by name, so entries are walked in that order and not in the order in which they were
// read.
template <class T>
using ByName = std::map<std::string, T>;

enum class ToolBucket { allow, ask, deny };
// The words stand in the enum's order: 0 is allow, 1 is ask, 2 is deny. Change both together. The
// argument serves only to pick the overload by its type.
constexpr auto words_of(ToolBucket) { return std::to_array<std::string_view>({"allow", "ask", "deny"}); }

struct PassportGrant {
  Texts read;

  static constexpr bool positional = true;
  static constexpr auto fields = std::tuple{optional("read", &PassportGrant::read)};
};

// A word for how chats are kept, or false for not at all.
struct KeepChats {
  // Empty means false, a definite answer, and not that nothing was said.
  std::optional<std::string> word;

  static Result<KeepChats> from_json(const Json& value);
  // Mirrors `from_json`: a text returns as the same text and false as false. An empty text stays a
  // text, because the test is whether a word is there and not what it holds.
  Json to_json() const { return word ? Json(*word) : Json(false); }
};

// The first six members are required and the other sixteen optional, so older or shorter reports
// leave the later ones at the initial values given here.
struct Policy {
  std::string path;
  Texts roots;
  Texts allow_tools;
  Texts ask_tools;
  Texts deny_tools;
  std::uint32_t max_concurrency = 0;
  ByName<std::string> default_models;
  std::optional<std::string> prefer_runtime;
  ByName<std::string> default_efforts;
  ByName<Texts> allow_models;
  // Two levels of names: {"a":{"b":["c"]}} puts the one text c under `allow_efforts["a"]["b"]`.
  // `connections` has the same shape. Looking up with `[]` on a changeable map adds the missing
  // name, so use `find` to test for one.
  ByName<ByName<Texts>> allow_efforts;
  ByName<Texts> app_runtimes;
  ByName<Json> folders;  // each rule exactly as read: the worker may know more of its keys than we do
  // False covers both a reported false and a missing key; `browser` works the same way.
  bool chrome_debugging = false;
  bool browser = false;
  std::optional<std::string> permission_mode;
  std::optional<std::string> approver;
  ByName<PassportGrant> passport;
  ByName<Texts> skills;
  ByName<ByName<Texts>> connections;
  ByName<Texts> chats;
  // Three cases: empty when the policy says nothing, a `KeepChats` without a word for false, and
  // one with a word for a text. Test both levels before using the word.
  std::optional<KeepChats> keep_chats;

  static constexpr bool positional = true;
  // One row for each member, in the same order. The number of keys promised for `policy_to_json`
  // is the number of rows here, so a new row changes it.
  static constexpr auto fields = std::tuple{required("path", &Policy::path),
                                            required("roots", &Policy::roots),
                                            required("allowTools", &Policy::allow_tools),
                                            required("askTools", &Policy::ask_tools),
                                            required("denyTools", &Policy::deny_tools),
                                            required("maxConcurrency", &Policy::max_concurrency),
                                            optional("defaultModels", &Policy::default_models),
                                            optional("preferRuntime", &Policy::prefer_runtime),
                                            optional("defaultEfforts", &Policy::default_efforts),
                                            optional("allowModels", &Policy::allow_models),
                                            optional("allowEfforts", &Policy::allow_efforts),
                                            optional("appRuntimes", &Policy::app_runtimes),
                                            optional("folders", &Policy::folders),
                                            optional("chromeDebugging", &Policy::chrome_debugging),
                                            optional("browser", &Policy::browser),
                                            optional("permissionMode", &Policy::permission_mode),
                                            optional("approver", &Policy::approver),
                                            optional("passport", &Policy::passport),
                                            optional("skills", &Policy::skills),
                                            optional("connections", &Policy::connections),
                                            optional("chats", &Policy::chats),
                                            optional("keepChats", &Policy::keep_chats)};
};

// Refuses a policy that lacks any of the six required keys.
Result<Policy> read_policy(const Json& value);

// With all 22 keys.
Json policy_to_json(const Policy& policy);

}  // namespace korvi
