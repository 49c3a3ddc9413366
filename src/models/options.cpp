/*
 * Lists what can be pulled for a model, together with the free disk space. A reference without the
 * hub's prefix becomes a single option without a request; for one of the hub's, the file list is
 * fetched, and each usable file name is turned into an option. These are then sorted by size and
 * one label is recommended. The disk is looked at last, once there are options to show, and not
 * knowing its free space is no reason to refuse.
 */
#include "models/options.hpp"

#include <algorithm>
#include <array>
#include <map>

#include "base/text.hpp"
#include "models/disk.hpp"
#include "models/hub.hpp"

namespace korvi {
namespace {

constexpr std::string_view extension = ".gguf";
constexpr std::size_t longest_label = 12;
constexpr std::chrono::seconds time_limit{25};

struct HfFile {
  std::string rfilename;
  std::optional<std::uint64_t> size;

  static constexpr auto fields = std::tuple{required("rfilename", &HfFile::rfilename), optional("size", &HfFile::size)};
};

struct HfDetail {
  std::vector<HfFile> siblings;

  static constexpr auto fields = std::tuple{optional("siblings", &HfDetail::siblings)};
};

std::string lowered(std::string_view text) {
  std::string lower(text);
  for (char& character : lower)
    if (character >= 'A' && character <= 'Z') character += 'a' - 'A';
  return lower;
}

// A number format, its bits and perhaps a variant: "Q4_K_M", "IQ3_XXS", "f16", "BF16".
bool is_quantisation(std::string_view word) {
  // The letters before the first digit must be one of these, whatever their case. "Q4_K_M" splits
  // into "q", 4 and "_K_M"; "7b" has no letters in front and fails; "Q4-K" fails because a variant
  // has to start with an underscore.
  constexpr auto formats = std::to_array<std::string_view>({"q", "iq", "tq", "f", "bf", "fp", "mxfp"});
  const auto bits = word.find_first_of("0123456789");
  if (bits == std::string_view::npos || std::ranges::count(formats, lowered(word.substr(0, bits))) == 0) return false;
  const auto variant = word.find_first_not_of("0123456789", bits);
  return variant == std::string_view::npos || (word[variant] == '_' && is_alphanumeric_or(word, "_"));
}

// Both "llama-2-7b.Q4_K_M" and "Qwen2.5-7B-Q4_K_M" are usual.
std::string_view label_of(std::string_view stem) {
  // "llama-2-7b.Q4_K_M" is settled by the piece after the last dot. In "Qwen2.5-7B-Q4_K_M" that
  // piece is "5-7B-Q4_K_M", which is no format, so the piece after the last dash is taken. That
  // one is not tested: "model-instruct" gives "instruct".
  const auto last_piece = split(stem, '.').back();
  return is_quantisation(last_piece) ? last_piece : split(stem, '-').back();
}

// Nothing unless the file is a whole model: a part of a split one or a vision projector cannot be run alone.
std::optional<ModelOption> parse_gguf_name(const ModelHub& hub, std::string_view repository, const HfFile& file) {
  std::string_view stem = file.rfilename;
  if (!stem.ends_with(extension)) return std::nullopt;
  stem.remove_suffix(extension.size());
  // The slash put in front lets one test find "mmproj-f16" at the top as well as "sub/mmproj-f16",
  // without catching names that have the word further in.
  if (stem.contains("-of-") || ("/" + lowered(stem)).contains("/mmproj")) return std::nullopt;

  const auto label = label_of(stem);
  auto id = fmt::format("{}{}:{}", hub.prefix, repository, label);
  if (label.empty() || label.size() > longest_label || !check_name(id)) return std::nullopt;
  return ModelOption{.id = std::move(id), .label = std::string(label), .size = file.size};
}

// The label to take when unsure.
std::optional<std::string> quant_rank(const std::vector<std::string>& labels) {
  // The order of this list decides, not that of the labels: "Q2_K", "Q5_K_M", "Q8_0" gives
  // "Q5_K_M". The label comes back in its own spelling, because the caller compares it exactly.
  // With no match the first one is taken, which options_among has sorted to be the smallest of
  // known size.
  for (const auto* preferred : {"q4_k_m", "q4_k_s", "q4_0", "q5_k_m", "q8_0"})
    if (const auto label = std::ranges::find(labels, preferred, lowered); label != labels.end()) return *label;
  if (labels.empty()) return std::nullopt;
  return labels.front();
}

std::vector<ModelOption> options_among(const ModelHub& hub, std::string_view repository, const HfDetail& detail) {
  // Those of unknown size come last, and equals stay in the hub's order.
  std::multimap<std::pair<bool, std::uint64_t>, ModelOption> by_size;
  // False sorts before true, so a file with a size has a lower key than one without, however large
  // it is. A multimap keeps equal keys in the order of insertion.
  for (const auto& file : detail.siblings)
    if (auto option = parse_gguf_name(hub, repository, file))
      by_size.emplace(std::pair{!file.size, file.size.value_or(0)}, std::move(*option));

  std::vector<ModelOption> options;
  for (auto& [size, option] : by_size)
    if (options.empty() || options.back().label != option.label) options.push_back(std::move(option));

  std::vector<std::string> labels(options.size());
  std::ranges::transform(options, labels.begin(), &ModelOption::label);
  const auto recommended = quant_rank(labels);
  for (auto& option : options) option.recommended = option.label == recommended;
  return options;
}

// "llama3:8b" gets the label "8b"; a name without a tag gets "latest", the tag that the runtime
// itself assumes. The size stays unknown, as nobody is asked.
ModelOption library_option(const std::string& tag) {
  const auto pieces = split(tag, ':');
  return {.id = tag, .label = std::string(pieces.size() > 1 ? pieces[1] : "latest"), .recommended = true};
}

Task<Result<std::vector<ModelOption>>> find_options(const ModelHub& hub, std::string id) {
  const auto repository = hub_repository(hub, id);
  if (!repository) co_return std::vector{library_option(id)};

  // The hub adds the file sizes to its answer when asked for blobs; without them the sort would
  // have nothing to go by.
  const auto run = co_await ask_hub(
      fmt::format("{}/api/models/{}?blobs=true", hub.origin, repository_path(*repository)), time_limit);
  if (!run) co_return refuse(run.error());
  if (!run->status.success()) co_return refuse(hub_unreachable);
  const auto detail = parse_record<HfDetail>(run->output);
  if (!detail) co_return refuse(hub_unexpected);
  co_return options_among(hub, *repository, *detail);
}

}  // namespace

Task<Result<ModelOptions>> model_options(ModelHub& hub, std::string id) {
  if (!check_name(id)) co_return refuse("That isn't a model name.");
  auto options = co_await find_options(hub, std::move(id));
  if (!options) co_return refuse(options.error());
  const auto disk_free = co_await ollama_disk_free();
  co_return ModelOptions{.options = std::move(*options), .disk_free = disk_free};
}

}  // namespace korvi
