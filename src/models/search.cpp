/*
 * Answers a query with models from the hub's listing, or with the built-in list when the query is
 * blank. The query is trimmed and checked, encoded into an address and fetched; the answer is
 * parsed and each model in it becomes a result or is skipped. The encoder relies on the check
 * before it, as it escapes just the special characters that the check lets through. A failed run,
 * a bad exit status and an unreadable answer each end in a refusal.
 */
#include "models/search.hpp"

#include "base/text.hpp"
#include "models/builtin.hpp"
#include "models/hub.hpp"

namespace korvi {
namespace {

constexpr std::size_t longest_query = 80;
constexpr std::size_t most_results = 24;
constexpr std::chrono::seconds time_limit{20};

struct HfModel {
  std::string id;
  std::uint64_t downloads = 0;
  std::uint64_t likes = 0;

  static constexpr auto fields = std::tuple{required("id", &HfModel::id), optional("downloads", &HfModel::downloads),
                                            optional("likes", &HfModel::likes)};
};

std::vector<ModelResult> suggested_models(const ModelHub& hub) {
  std::vector<ModelResult> results;
  for (const auto& model : builtin_models())
    results.push_back({.id = model.reference(hub),
                       .name = model.reference(hub),
                       .owner = std::string(model.family),
                       .suggested = true,
                       .blurb = std::string(model.blurb),
                       .kind = std::string(model.kind)});
  return results;
}

// With the marks that a query may hold, "qwen/7b q4" becomes "qwen%2F7b+q4". A mark newly allowed
// in search_models may need a case here too.
std::string encode_search_query(char character) {
  switch (character) {
    case ' ':
      return "+";
    case '/':
      return "%2F";
    case ':':
      return "%3A";
    default:
      return {character};
  }
}

std::string search_address(const ModelHub& hub, std::string_view query) {
  std::string encoded;
  for (const char character : query) encoded += encode_search_query(character);
  return fmt::format("{}/api/models?filter=gguf&search={}&sort=downloads&direction=-1&limit={}", hub.origin, encoded,
                     most_results);
}

// Nothing for a model that could not be pulled by its name.
std::optional<ModelResult> model_result(const ModelHub& hub, const HfModel& model) {
  // The id splits at its first slash: "a/b" gives the owner "a" and the name "b". Without a slash
  // there is no owner, and the model is skipped before the split.
  const auto slash = model.id.find('/');
  auto id = hub.prefix + model.id;
  if (slash == std::string::npos || !check_name(id)) return std::nullopt;
  return ModelResult{.id = std::move(id),
                     .name = model.id.substr(slash + 1),
                     .owner = model.id.substr(0, slash),
                     .downloads = model.downloads,
                     .likes = model.likes};
}

}  // namespace

Task<Result<std::vector<ModelResult>>> search_models(ModelHub& hub, std::string query) {
  const auto wanted = trim(query);
  if (wanted.empty()) co_return suggested_models(hub);
  // The limit counts bytes after trimming: 80 pass, 81 are refused.
  if (wanted.size() > longest_query || !is_alphanumeric_or(wanted, " .-_/:"))
    co_return refuse("That isn't something to search for.");

  const auto run = co_await ask_hub(search_address(hub, wanted), time_limit);
  if (!run) co_return refuse(run.error());
  // A command that ran can still have failed, so its status is checked apart from the run itself.
  if (!run->status.success()) co_return refuse("{} {}", hub_unreachable, trim(run->errors));
  const auto models = parse_record<std::vector<HfModel>>(run->output);
  if (!models) co_return refuse("Hugging Face answered with something unexpected: {}", models.error());

  std::vector<ModelResult> results;
  for (const auto& model : *models) {
    if (auto result = model_result(hub, model)) results.push_back(std::move(*result));
    // Skipped models aren't made up for: the hub is asked for 24, so fewer may be answered.
    if (results.size() == most_results) break;
  }
  co_return results;
}

}  // namespace korvi
