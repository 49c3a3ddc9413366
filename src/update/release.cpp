#include "update/release.hpp"

#include <charconv>

#include "base/text.hpp"
#include "base/url.hpp"

namespace korvi {
namespace {

constexpr std::uint64_t unknown_length_step = 2 * 1024 * 1024;

std::optional<std::uint64_t> read_number(std::string_view text) {
  std::uint64_t number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  if (text.size() > 1 && text[0] == '0') return std::nullopt;
  return number;
}

bool are_identifiers(std::string_view text) {
  return std::ranges::all_of(split(text, '.'),
                             [](auto part) { return !part.empty() && is_alphanumeric_or(part, "-"); });
}

std::strong_ordering compare_identifiers(std::string_view left, std::string_view right) {
  const auto left_number = read_number(left);
  const auto right_number = read_number(right);
  if (left_number && right_number) return *left_number <=> *right_number;
  if (left_number || right_number) return left_number ? std::strong_ordering::less : std::strong_ordering::greater;
  return left <=> right;
}

// Where the placeholder starts, written either way; its length goes to `length`.
std::size_t find_placeholder(std::string_view text, std::string_view name, std::size_t from, std::size_t& length) {
  const auto plain = fmt::format("{{{{{}}}}}", name);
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

std::optional<Version> Version::parse(std::string_view text) {
  const auto plus = text.find('+');
  if (plus != std::string_view::npos && !are_identifiers(text.substr(plus + 1))) return std::nullopt;
  text = text.substr(0, plus);
  Version version;
  if (const auto dash = text.find('-'); dash != std::string_view::npos) {
    if (!are_identifiers(text.substr(dash + 1))) return std::nullopt;
    for (const auto part : split(text.substr(dash + 1), '.')) {
      const bool is_number = part.find_first_not_of("0123456789") == std::string_view::npos;
      if (is_number && !read_number(part)) return std::nullopt;
      version.prerelease.emplace_back(part);
    }
    text = text.substr(0, dash);
  }
  const auto parts = split(text, '.');
  if (parts.size() != 3) return std::nullopt;
  for (std::size_t index = 0; index < 3; ++index) {
    const auto number = read_number(parts[index]);
    if (!number) return std::nullopt;
    version.core[index] = *number;
  }
  return version;
}

std::strong_ordering Version::operator<=>(const Version& other) const {
  if (const auto order = core <=> other.core; order != 0) return order;
  // A release comes after its prereleases.
  if (prerelease.empty() != other.prerelease.empty())
    return prerelease.empty() ? std::strong_ordering::greater : std::strong_ordering::less;
  for (std::size_t index = 0; index < std::min(prerelease.size(), other.prerelease.size()); ++index)
    if (const auto order = compare_identifiers(prerelease[index], other.prerelease[index]); order != 0) return order;
  return prerelease.size() <=> other.prerelease.size();
}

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
    for (auto at = find_placeholder(address, name, 0, length); at != std::string::npos;
         at = find_placeholder(address, name, at + replacement.size(), length))
      address.replace(at, length, replacement);
  }
  return address;
}

DownloadSteps::DownloadSteps(std::optional<std::uint64_t> total)
    : step_(total ? std::max<std::uint64_t>(*total / 50, 1) : unknown_length_step) {}

bool DownloadSteps::add(std::uint64_t piece) {
  done_ += piece;
  if (done_ - reported_ < step_) return false;
  reported_ = done_;
  return true;
}

}  // namespace korvi
