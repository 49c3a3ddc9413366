/*
 * Holds the rules for an update's texts and numbers: filling in the address to ask, judging the
 * answer, and pacing progress events. `update_address` comes first, `read_release` then takes what
 * that address answered, and a `DownloadSteps` is fed while the release is downloaded. They share
 * no state.
 */
#include "update/release.hpp"

#include "base/text.hpp"
#include "base/url.hpp"

namespace korvi {
namespace {

constexpr std::uint64_t unknown_length_step = 2 * 1024 * 1024;

// Where the placeholder starts, written either way; its length goes to `length`.
std::size_t find_placeholder(std::string_view text, std::string_view name, std::size_t from, std::size_t& length) {
  // Doubled braces are fmt's escape for one, so "arch" gives "{{arch}}", 8 characters. The encoded
  // form has 16, which is why the length found must be handed back.
  const auto plain = fmt::format("{{{{{}}}}}", name);
  // Written in lower case because the comparison lowers the text's side; "%7B%7Barch%7D%7D"
  // matches too.
  const auto encoded = fmt::format("%7b%7b{}%7d%7d", name);
  for (auto at = from; at < text.size(); ++at) {
    if (text.substr(at).starts_with(plain)) {
      length = plain.size();
      return at;
    }
    const auto candidate = text.substr(at, encoded.size());
    if (candidate.size() == encoded.size() && std::ranges::equal(candidate, encoded, [](char left, char right) {
          return std::tolower(static_cast<unsigned char>(left)) == right;
        })) {
      length = encoded.size();
      return at;
    }
  }
  return std::string_view::npos;
}

}  // namespace

// There are three outcomes: a refusal for a malformed answer, nothing for a release that isn't
// newer, and otherwise the release. An old version with a bad address is still refused, as the
// address is checked first.
Result<std::optional<Release>> read_release(std::string_view answer, std::string_view scheme, const Version& running) {
  const auto unexpected = [](std::string_view why) {
    return refuse("The update server answered with something unexpected: {}", why);
  };
  auto release = parse_record<Release>(answer);
  if (!release) return unexpected(release.error());
  const auto version = Version::parse(release->version);
  if (!version) return unexpected("the version is not a version number");
  const auto url = parse_url(release->url);
  if (!url || url->scheme != scheme || url->host.empty())
    return unexpected(fmt::format("the address is no {} address", scheme));
  // An equal version counts as not newer: 0.2.0 announced to a running 0.2.0 gives nothing.
  if (*version <= running) return std::nullopt;
  release->url = url->text;
  return std::move(*release);
}

std::string update_address(std::string_view endpoint, const UpdateQuery& query) {
  const std::pair<std::string_view, const std::string&> values[] = {{"target", query.target},
                                                                    {"arch", query.arch},
                                                                    {"current_version", query.current_version},
                                                                    {"bundle_type", query.bundle_type}};
  std::string address(endpoint);
  for (const auto& [name, value] : values) {
    const auto replacement = percent_encode(value, "-._~");
    std::size_t length = 0;
    // The search goes on behind the inserted value, so this loop never looks into what it has just
    // put in.
    for (auto at = find_placeholder(address, name, 0, length); at != std::string::npos;
         at = find_placeholder(address, name, at + replacement.size(), length))
      address.replace(at, length, replacement);
  }
  return address;
}

// A known total is split into about fifty steps. Below 50 bytes the division gives 0, and the 1
// keeps the step above zero.
DownloadSteps::DownloadSteps(std::optional<std::uint64_t> total)
    : step_(total ? std::max<std::uint64_t>(*total / 50, 1) : unknown_length_step) {}

bool DownloadSteps::add(std::uint64_t piece) {
  done_ += piece;
  if (done_ - reported_ < step_) return false;
  // Counts from here, not from a multiple of the step: with a step of 100, pieces of 70 give no,
  // yes at 140, then no at 210. The last piece may thus bring no event.
  reported_ = done_;
  return true;
}

}  // namespace korvi
