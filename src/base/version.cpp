/*
 * Reads versions of three dotted numbers with optional prerelease and build parts, and orders them
 * by the precedence of semantic versioning. Parsing works from the back: the build part is cut off
 * first, then the prerelease, and the rest must be the three numbers. Build identifiers are
 * checked but not kept, so they have no say in the order.
 */
#include "base/version.hpp"

#include <algorithm>
#include <charconv>

#include "base/text.hpp"

namespace korvi {
namespace {

std::optional<std::uint64_t> read_number(std::string_view text) {
  std::uint64_t number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // `from_chars` stops quietly at the first byte that is not a digit, so the end is compared too.
  // A number too large for 64 bits sets the error.
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  if (text.size() > 1 && text[0] == '0') return std::nullopt;
  return number;
}

// The empty text splits into one empty part and fails, so "1.0.0-" is refused just as "1.0.0-a..b"
// is.
bool are_identifiers(std::string_view text) {
  return std::ranges::all_of(split(text, '.'),
                             [](auto part) { return !part.empty() && is_alphanumeric_or(part, "-"); });
}

std::strong_ordering compare_identifiers(std::string_view left, std::string_view right) {
  const auto left_number = read_number(left);
  const auto right_number = read_number(right);
  if (left_number && right_number) return *left_number <=> *right_number;
  // A number comes before a word, so "1.0.0-2" is less than "1.0.0-alpha".
  if (left_number || right_number) return left_number ? std::strong_ordering::less : std::strong_ordering::greater;
  return left <=> right;
}

}  // namespace

std::optional<Version> Version::parse(std::string_view text) {
  const auto plus = text.find('+');
  if (plus != std::string_view::npos && !are_identifiers(text.substr(plus + 1))) return std::nullopt;
  // Cut before the search for a dash, because build identifiers may contain one: "1.0.0+a-b" has
  // no prerelease.
  text = text.substr(0, plus);
  Version version;
  if (const auto dash = text.find('-'); dash != std::string_view::npos) {
    if (!are_identifiers(text.substr(dash + 1))) return std::nullopt;
    for (const auto part : split(text.substr(dash + 1), '.')) {
      const bool is_number = part.find_first_not_of("0123456789") == std::string_view::npos;
      // All digits yet unreadable means a leading zero or an overflow. "01" is refused, while
      // "01a" is a word and passes.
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
  // When all shared identifiers are equal, the shorter list comes first: "1.0.0-alpha" before
  // "1.0.0-alpha.1".
  return prerelease.size() <=> other.prerelease.size();
}

}  // namespace korvi
