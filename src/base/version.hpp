// Semantic versions, read and ordered.
#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvi {

// Build metadata is read and takes no part in the order.
struct Version {
  std::array<std::uint64_t, 3> core{};
  std::vector<std::string> prerelease;

  static std::optional<Version> parse(std::string_view text);
  std::strong_ordering operator<=>(const Version& other) const;
  bool operator==(const Version& other) const { return (*this <=> other) == 0; }
};

}  // namespace korvi
