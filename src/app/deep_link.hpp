// Links of the "korvi" scheme, read from outside text.
#pragma once

#include <variant>

#include "base/record.hpp"

namespace korvi {

inline constexpr std::string_view link_scheme = "korvi";

struct ShowLink {
  bool operator==(const ShowLink&) const = default;
};

// The limits on length and characters are applied in `parse_link`, not by this type or its
// `fields`.
struct SignedInLink {
  std::string state;
  std::string proof;

  bool operator==(const SignedInLink&) const = default;
  static constexpr auto fields =
      std::tuple{required("state", &SignedInLink::state), required("proof", &SignedInLink::proof)};
};

// From `parse_link`, `url` has passed the broker address check, and an optional value is either
// one that passed its own check or empty. Empty thus means absent or not accepted.
struct ConnectLink {
  std::string url;
  std::optional<std::string> nonce;
  std::optional<std::string> want;
  std::optional<std::string> theme;

  bool operator==(const ConnectLink&) const = default;
};

using DeepLink = std::variant<ShowLink, SignedInLink, ConnectLink>;

std::optional<DeepLink> parse_link(std::string_view text);

}  // namespace korvi
