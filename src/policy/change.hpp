// One edit of the rules, as the panel sends it. Its values are checked when it is applied (policy/edit.hpp).
#pragma once

#include <variant>

#include "status/policy.hpp"

namespace korvi {
namespace changes {

// A bucket's word, or an object with that word as its only key.
struct Bucket {
  // Until a word is read, the bucket is the one that denies.
  ToolBucket bucket = ToolBucket::deny;

  // Reads both forms itself, as a list of fields could not describe a bare word.
  static Result<Bucket> from_json(const Json& value);
};

// One bucket holds for the whole list, so tools meant for different buckets need a change each.
struct Tools {
  Texts tools;
  Bucket to;

  // The tag that picks this type when a change is read. It must differ from the tags of the other
  // kinds and begin with a lower-case letter, which error messages turn into a capital.
  static constexpr std::string_view kind = "tools";
  // The order counts: a change sent as an array gives its values in this order, so moving a field
  // here changes how such an array is read.
  static constexpr auto fields = std::tuple{required("tools", &Tools::tools), required("to", &Tools::to)};
};

// An object may leave "to" out, but an array needs an element for it: three after the kind, or the
// length is refused.
struct FolderTools {
  std::string root;
  Texts tools;
  std::optional<Bucket> to;  // nothing: as in every other folder

  static constexpr std::string_view kind = "folderTools";
  static constexpr auto fields = std::tuple{required("root", &FolderTools::root),
                                            required("tools", &FolderTools::tools), optional("to", &FolderTools::to)};
};

struct Concurrency {
  // Reading holds the value only to this type; a narrower range is a matter for applying it.
  std::uint32_t value = 0;

  static constexpr std::string_view kind = "concurrency";
  static constexpr auto fields = std::tuple{required("value", &Concurrency::value)};
};

// Has the same shape as AddRoot, so the tag alone tells the two apart.
struct Root {
  std::string path;

  static constexpr std::string_view kind = "root";
  static constexpr auto fields = std::tuple{required("path", &Root::path)};
};

struct AddRoot {
  std::string path;

  static constexpr std::string_view kind = "addRoot";
  static constexpr auto fields = std::tuple{required("path", &AddRoot::path)};
};

// Both fields are texts, so their order in an array matters: ["replaceRoot", "/a", "/b"] reads
// "/a" as `from` and "/b" as `path`.
struct ReplaceRoot {
  std::string from;
  std::string path;

  static constexpr std::string_view kind = "replaceRoot";
  static constexpr auto fields = std::tuple{required("from", &ReplaceRoot::from), required("path", &ReplaceRoot::path)};
};

// The field is "root" here but "path" in AddRoot; an object that sends "path" lacks a required
// field.
struct RemoveRoot {
  std::string root;

  static constexpr std::string_view kind = "removeRoot";
  static constexpr auto fields = std::tuple{required("root", &RemoveRoot::root)};
};

// Automatic has to be asked for with an empty text. Leaving the model out is an error.
struct DefaultModel {
  std::string runtime;
  std::string model;  // empty: automatic

  static constexpr std::string_view kind = "defaultModel";
  static constexpr auto fields =
      std::tuple{required("runtime", &DefaultModel::runtime), required("model", &DefaultModel::model)};
};

// Set for a runtime as a whole, while AllowEfforts also names a model.
struct DefaultEffort {
  std::string runtime;
  std::string effort;  // empty: automatic

  static constexpr std::string_view kind = "defaultEffort";
  static constexpr auto fields =
      std::tuple{required("runtime", &DefaultEffort::runtime), required("effort", &DefaultEffort::effort)};
};

// As an empty list means all, this change can't express that no model is allowed.
struct AllowModels {
  std::string runtime;
  Texts models;  // empty: all

  static constexpr std::string_view kind = "allowModels";
  static constexpr auto fields =
      std::tuple{required("runtime", &AllowModels::runtime), required("models", &AllowModels::models)};
};

// An empty list lifts the limit for this one model of the runtime, and it must still be sent.
struct AllowEfforts {
  std::string runtime;
  std::string model;
  Texts efforts;  // empty: all

  static constexpr std::string_view kind = "allowEfforts";
  static constexpr auto fields =
      std::tuple{required("runtime", &AllowEfforts::runtime), required("model", &AllowEfforts::model),
                 required("efforts", &AllowEfforts::efforts)};
};

// The empty text is how a preference is taken back, since the field can't be left out.
struct PreferRuntime {
  std::string runtime;  // empty: none

  static constexpr std::string_view kind = "preferRuntime";
  static constexpr auto fields = std::tuple{required("runtime", &PreferRuntime::runtime)};
};

// A missing list and an empty one mean the same here, unlike in AppTools, so code that applies
// this must treat both as no limit.
struct AppRuntimes {
  std::string app;
  std::optional<Texts> runtimes;  // nothing or empty: all

  static constexpr std::string_view kind = "appRuntimes";
  static constexpr auto fields =
      std::tuple{required("app", &AppRuntimes::app), optional("runtimes", &AppRuntimes::runtimes)};
};

// Here an empty list differs from a missing one: it is still a list of the app's own, with no
// tools in it. Code that applies this must not merge the two.
struct AppTools {
  std::string app;
  std::optional<Texts> tools;  // nothing: the app has no list of its own

  static constexpr std::string_view kind = "appTools";
  static constexpr auto fields = std::tuple{required("app", &AppTools::app), optional("tools", &AppTools::tools)};
};

// Names no app, so the switch isn't tied to one.
struct Browser {
  bool on = false;

  static constexpr std::string_view kind = "browser";
  static constexpr auto fields = std::tuple{required("on", &Browser::on)};
};

// Covers a single app; PassportAll sets the same switch for several at once.
struct Passport {
  std::string app;
  bool on = false;

  static constexpr std::string_view kind = "passport";
  static constexpr auto fields = std::tuple{required("app", &Passport::app), required("on", &Passport::on)};
};

// Reaches the apps that are listed, not every app there is, so the sender has to name them.
struct PassportAll {
  Texts apps;
  bool on = false;

  static constexpr std::string_view kind = "passportAll";
  static constexpr auto fields = std::tuple{required("apps", &PassportAll::apps), required("on", &PassportAll::on)};
};

// The access is read as plain texts, so an unknown word in it gets past reading.
struct Chats {
  std::string app;
  Texts access;

  static constexpr std::string_view kind = "chats";
  static constexpr auto fields = std::tuple{required("app", &Chats::app), required("access", &Chats::access)};
};

// Also a plain text, unlike a Bucket, whose word is checked as it is read.
struct KeepChats {
  std::string keep;

  static constexpr std::string_view kind = "keepChats";
  static constexpr auto fields = std::tuple{required("keep", &KeepChats::keep)};
};

// App and skill are both texts, so an array that swaps them is read without an error.
struct Skill {
  std::string app;
  std::string skill;
  bool on = false;

  static constexpr std::string_view kind = "skill";
  static constexpr auto fields =
      std::tuple{required("app", &Skill::app), required("skill", &Skill::skill), required("on", &Skill::on)};
};

// The access belongs to one pair of app and service. It is required, so even an empty list has to
// be sent.
struct Connection {
  std::string app;
  std::string service;
  Texts access;

  static constexpr std::string_view kind = "connection";
  static constexpr auto fields =
      std::tuple{required("app", &Connection::app), required("service", &Connection::service),
                 required("access", &Connection::access)};
};

// Carries just a name; what the preset stands for is not part of the change.
struct Preset {
  std::string preset;

  static constexpr std::string_view kind = "preset";
  static constexpr auto fields = std::tuple{required("preset", &Preset::preset)};
};

using Any = std::variant<Tools, FolderTools, Concurrency, Root, AddRoot, ReplaceRoot, RemoveRoot, DefaultModel,
                         DefaultEffort, AllowModels, AllowEfforts, PreferRuntime, AppRuntimes, AppTools, Browser,
                         Passport, PassportAll, Chats, KeepChats, Skill, Connection, Preset>;

}  // namespace changes

// A type of its own instead of an alias, so that it can have members such as from_json. It
// inherits the variant's constructors, so a value of one of the kinds can be turned into a Change
// directly.
struct Change : changes::Any {
  using changes::Any::variant;

  // True if the change is one of the kinds given: is<Root, AddRoot>() holds for either. With no
  // kinds it is false.
  template <class... Kinds>
  bool is() const {
    return (std::holds_alternative<Kinds>(*this) || ...);
  }

  static Result<Change> from_json(const Json& value);
};

// From an object tagged by "kind", or from an array of the kind and then its fields in order.
Result<Change> read_change(const Json& value);

}  // namespace korvi
