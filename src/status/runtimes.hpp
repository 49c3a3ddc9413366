// The AI tools that the worker found on this machine.
#pragma once

#include "status/policy.hpp"

namespace korvi {

// Details of one model, of which only the name is certain to be there. Code that shows the others
// has to cope with each being empty.
struct ModelInfo {
  std::string name;
  // 64 bits, as for `context`: a 32-bit count such as `max_concurrency` ends at 4,294,967,295.
  std::optional<std::uint64_t> size;
  std::optional<std::string> parameters;
  std::optional<std::string> quantization;
  std::optional<std::uint64_t> context;
  std::optional<std::string> family;
  std::optional<std::string> label;
  std::optional<std::string> description;
  // Empty means that nobody said, which is not the same as false.
  std::optional<bool> cli_default;

  static constexpr auto fields = std::tuple{required("name", &ModelInfo::name),
                                            optional("size", &ModelInfo::size),
                                            optional("parameters", &ModelInfo::parameters),
                                            optional("quantization", &ModelInfo::quantization),
                                            optional("context", &ModelInfo::context),
                                            optional("family", &ModelInfo::family),
                                            optional("label", &ModelInfo::label),
                                            optional("description", &ModelInfo::description),
                                            optional("cliDefault", &ModelInfo::cli_default)};
};

// A tool that can be used.
struct Runtime {
  std::string id;
  std::string display_name;
  std::optional<std::string> version;
  // Required, yet kept as plain text: the set of words is not checked here, so code that branches
  // on it needs a case for an unknown one.
  std::string cost_class;
  // Three states again: signed in, not signed in, and not reported. Reading it with a fallback of
  // false would merge the last two.
  std::optional<bool> authenticated;
  std::optional<std::string> plan;
  // Names only; `model_info` holds the details. Nothing in the record ties the two lists together,
  // so match entries by name and not by position. Either may be empty while the other is not.
  Texts models;
  bool chooses_model = false;
  std::vector<ModelInfo> model_info;
  std::optional<std::string> endpoint;
  std::optional<std::string> bin;
  std::optional<std::string> via_app;
  std::optional<bool> running;
  // Held as raw JSON, so any shape gets through reading; whoever uses it must check the types
  // inside.
  std::optional<Json> limits;
  // Whether the worker can put a quick ask to it; a worker that does not say leaves it to be tried.
  std::optional<bool> quick_ask;

  // The keys follow the JSON spelling, so `display_name` is read from `displayName`. Renaming a
  // member is free, while changing a key breaks the exchange with the worker.
  static constexpr auto fields = std::tuple{required("id", &Runtime::id),
                                            required("displayName", &Runtime::display_name),
                                            optional("version", &Runtime::version),
                                            required("costClass", &Runtime::cost_class),
                                            optional("authenticated", &Runtime::authenticated),
                                            optional("plan", &Runtime::plan),
                                            optional("models", &Runtime::models),
                                            optional("choosesModel", &Runtime::chooses_model),
                                            optional("modelInfo", &Runtime::model_info),
                                            optional("endpoint", &Runtime::endpoint),
                                            optional("bin", &Runtime::bin),
                                            optional("viaApp", &Runtime::via_app),
                                            sparse("running", &Runtime::running),
                                            sparse("limits", &Runtime::limits),
                                            sparse("quickAsk", &Runtime::quick_ask)};
};

// A tool that was found but cannot be used as it is.
struct Unusable {
  std::string id;
  std::string display_name;
  std::optional<std::string> auth_hint;
  // Versions are texts, here and in `Runtime`. Compared as strings, "10.0" sorts before "9.0", so
  // order them by their numbers.
  std::optional<std::string> version;
  std::optional<std::string> update_to;
  // Independent of `not_set_up`: the record allows both, either or neither. With neither set,
  // `auth_hint` or `update_to` may still give the reason, and each of those can be empty too.
  bool unsupported = false;
  bool not_set_up = false;
  std::optional<std::string> bin;
  std::optional<std::string> via_app;

  // The keys shared with `Runtime`, such as `id`, `displayName`, `version`, `bin` and `viaApp`,
  // are spelled the same in both tables; keep them in step.
  static constexpr auto fields = std::tuple{required("id", &Unusable::id),
                                            required("displayName", &Unusable::display_name),
                                            optional("authHint", &Unusable::auth_hint),
                                            optional("version", &Unusable::version),
                                            optional("updateTo", &Unusable::update_to),
                                            optional("unsupported", &Unusable::unsupported),
                                            optional("notSetUp", &Unusable::not_set_up),
                                            optional("bin", &Unusable::bin),
                                            optional("viaApp", &Unusable::via_app)};
};

}  // namespace korvi
