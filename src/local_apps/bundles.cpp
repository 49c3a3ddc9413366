/*
 * Answers two questions about app bundles: which bundle belongs to an executable path or an
 * identifier, and what kind of app a bundle is. Paths and names are judged as plain text, while
 * identifiers and kinds may need a child process. BundleCache stands in front of those slow
 * answers and keeps them by key under one mutex.
 */
#include "local_apps/bundles.hpp"

#include "base/process.hpp"
#include "local_apps/listing.hpp"

namespace korvi {
namespace {

constexpr std::string_view bundle_ending = ".app";

// An app that opens one of these is a terminal.
constexpr std::array terminal_document_types{"com.apple.terminal.shell-script", "\"command\"",
                                             "public.unix-executable"};

HostApp app_at(std::string_view bundle) {
  auto name = last_component(bundle);
  while (name.ends_with(bundle_ending)) name.remove_suffix(bundle_ending.size());
  return {std::string(name), std::string(bundle)};
}

std::optional<HostApp> search_bundle_id(const std::string& identifier) {
  // The index may also list things that are no ".app" folder, so these are dropped before one is
  // chosen.
  auto lines = printed_lines("mdfind", {fmt::format("kMDItemCFBundleIdentifier == '{}'", identifier)});
  if (!lines) return std::nullopt;
  std::erase_if(*lines, [](const auto& line) { return !line.ends_with(bundle_ending); });
  if (lines->empty()) return std::nullopt;
  // Pairs compare by their first part, and false sorts before true: a copy under "/Applications/"
  // beats one elsewhere, and among equals the shortest path wins.
  const auto standing = [](const auto& line) { return std::pair(!line.starts_with("/Applications/"), line.size()); };
  return app_at(*std::ranges::min_element(*lines, {}, standing));
}

// The checks by name come first because they need no child process. An unreadable Info.plist and
// an app that declares no terminal type both give nothing.
std::optional<MovesIn> work_out_kind(const std::string& bundle) {
  if (moves_out_by_bundle(bundle)) return MovesIn::splits;
  if (last_component(bundle).starts_with("T3 Code")) return MovesIn::threads;
  const auto info = build_std_command("plutil", {"-convert", "json", "-o", "-", bundle + "/Contents/Info.plist"}).run();
  if (!info || !info->status.success()) return std::nullopt;
  // A plain search in the JSON text. The quotes within "\"command\"" make it match that whole
  // string only, not a longer one that contains the word.
  const auto declared = [&](const char* type) { return info->output.contains(type); };
  return std::ranges::any_of(terminal_document_types, declared) ? std::optional(MovesIn::windows) : std::nullopt;
}

}  // namespace

std::optional<HostApp> bundle_of_executable(std::string_view path) {
  // The first match is the outermost bundle:
  // "/Applications/A.app/Contents/Helpers/B.app/Contents/MacOS/b" gives "/Applications/A.app".
  const auto position = path.find(".app/Contents/");
  if (position == std::string_view::npos) return std::nullopt;
  return app_at(path.substr(0, position + bundle_ending.size()));
}

bool is_cmux(std::string_view bundle) { return bundle.ends_with("/cmux.app"); }

bool moves_out_by_bundle(std::string_view bundle) {
  return is_cmux(bundle) || bundle.ends_with("/Rex.app") || bundle.ends_with("/Rex Server.app");
}

template <class Answer>
Answer BundleCache::remembered(std::map<std::string, Answer>& answers, const std::string& key,
                               Answer (*find)(const std::string&)) {
  std::unique_lock lock(mutex_);
  if (const auto known = answers.find(key); known != answers.end()) return known->second;
  lock.unlock();  // a slow child must not hold up another scan
  auto answer = find(key);
  lock.lock();
  // Two threads that miss the same key at once both run `find`, and the later answer replaces the
  // earlier one.
  return answers[key] = std::move(answer);
}

std::optional<HostApp> BundleCache::app_for_bundle_id(const std::string& identifier) {
  return remembered(apps_, identifier, search_bundle_id);
}

std::optional<MovesIn> BundleCache::bundle_kind(const std::string& bundle) {
  return remembered(kinds_, bundle, work_out_kind);
}

}  // namespace korvi
