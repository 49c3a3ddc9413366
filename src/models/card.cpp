/*
 * Puts together the card of one model from two requests to the hub, made one after the other: its
 * JSON record, then its README. The id is checked and turned into a repository before anything is
 * asked, so a bad or unlisted name costs no request. Without a readable record the answer is a
 * refusal, while a README that fails to arrive just leaves that part of the card empty.
 */
#include "models/card.hpp"

#include "base/text.hpp"
#include "models/builtin.hpp"
#include "models/hub.hpp"

namespace korvi {
namespace {

constexpr std::chrono::seconds time_limit{20};

struct HfGguf {
  std::optional<std::uint64_t> context_length;
  std::optional<std::uint64_t> total;
  std::optional<std::string> architecture;

  static constexpr auto fields =
      std::tuple{optional("context_length", &HfGguf::context_length), optional("total", &HfGguf::total),
                 optional("architecture", &HfGguf::architecture)};
};

struct HfCardData {
  // Kept as raw JSON because it may be one name or a list of names; first_base_model tells them
  // apart.
  Json base_model;
  std::optional<std::string> license;

  static constexpr auto fields =
      std::tuple{optional("base_model", &HfCardData::base_model), optional("license", &HfCardData::license)};
};

struct HfCard {
  std::optional<HfGguf> gguf;
  std::optional<HfCardData> card_data;
  std::uint64_t likes = 0;
  Json gated;  // a boolean, or the way in which access is granted
  std::uint64_t downloads = 0;
  std::optional<std::string> last_modified;

  static constexpr auto fields =
      std::tuple{optional("gguf", &HfCard::gguf),           optional("cardData", &HfCard::card_data),
                 optional("likes", &HfCard::likes),         optional("gated", &HfCard::gated),
                 optional("downloads", &HfCard::downloads), optional("lastModified", &HfCard::last_modified)};
};

std::optional<std::string> card_repository(const ModelHub& hub, std::string_view id) {
  // A reference with the hub's prefix is settled here and not looked up in the built-in list: the
  // prefix plus "owner/name:tag" gives "owner/name", and a name without a slash gives nothing.
  if (auto repository = hub_repository(hub, id)) return repository->contains('/') ? repository : std::nullopt;
  for (const auto& model : builtin_models())
    if (model.reference(hub) == id) return std::string(model.repo);
  return std::nullopt;
}

Task<std::optional<std::string>> fetch_model_card(std::string address) {
  auto run = co_await ask_hub(std::move(address), time_limit);
  // ask_hub runs curl with --fail, so an error status from the hub ends up here as an unsuccessful
  // exit.
  if (!run || !run->status.success()) co_return std::nullopt;
  co_return std::move(run->output);
}

std::optional<std::string> describe_parameters(std::uint64_t count) {
  // A missing total arrives as 0 and so gives no text. 7,600,000,000 becomes "7.6B", and
  // 13,000,000,000 becomes "13B".
  if (count < 1'000'000) return std::nullopt;
  const double billions = static_cast<double>(count) / 1e9;
  return fmt::format("{:.{}f}B", billions, billions < 10 ? 1 : 0);
}

// A merge of several models lists them all.
std::optional<std::string> first_base_model(const Json& named) {
  // An empty list is passed on as it is, since front() needs an element, and then fails the string
  // test.
  const auto& first = named.is_array() && !named.empty() ? named.front() : named;
  if (!first.is_string()) return std::nullopt;
  return first.get<std::string>();
}

// If the record says nothing about gating, the null in that field differs from false, so the card
// counts as gated.
ModelCard card_of(std::string repository, std::string page, const HfCard& record, std::string_view readme) {
  const auto gguf = record.gguf.value_or(HfGguf{});
  const auto data = record.card_data.value_or(HfCardData{});
  return {.repo = std::move(repository),
          .url = std::move(page),
          .architecture = gguf.architecture,
          .params = describe_parameters(gguf.total.value_or(0)),
          .context = gguf.context_length,
          .license = data.license,
          .base = first_base_model(data.base_model),
          .downloads = record.downloads,
          .likes = record.likes,
          .updated = record.last_modified,
          .gated = record.gated != Json(false),
          .readme = digest_readme(readme)};
}

}  // namespace

Task<Result<ModelCard>> model_card(ModelHub& hub, std::string id) {
  if (!check_name(id)) co_return refuse("That isn't a model name.");
  const auto repository = card_repository(hub, id);
  if (!repository) co_return refuse("There's no published card for this one.");
  const auto path = repository_path(*repository);

  const auto body = co_await fetch_model_card(hub.origin + "/api/models/" + path);
  if (!body) co_return refuse(hub_unreachable);
  const auto record = parse_record<HfCard>(*body);
  if (!record) co_return refuse(hub_unexpected);

  const auto page = hub.origin + "/" + path;
  const auto readme = co_await fetch_model_card(page + "/raw/main/README.md");
  co_return card_of(*repository, page, *record, readme.value_or(""));
}

}  // namespace korvi
