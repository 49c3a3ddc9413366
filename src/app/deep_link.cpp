/*
 * Reads a link from outside into one of three kinds, or into nothing. `parse_link` checks the
 * scheme and lets the host choose the reader. A bad required value rejects the whole link, while a
 * bad optional value of a connect link is dropped and the rest is kept.
 */
#include "app/deep_link.hpp"

#include <algorithm>

#include "base/text.hpp"
#include "base/url.hpp"
#include "worker/commands.hpp"

namespace korvi {
namespace {

// The match is exact, and a missing value stays missing: with `theme=blue` the link still
// connects, but carries no theme.
std::optional<std::string> one_of(std::optional<std::string> value, std::initializer_list<std::string_view> words) {
  return value && std::ranges::count(words, *value) > 0 ? value : std::nullopt;
}

std::optional<DeepLink> read_signed_in(const Url& link) {
  const auto state = find_query_param(link, "state");
  const auto proof = find_query_param(link, "proof");
  // Both ends of the range are allowed: 16 and 64 characters pass, 15 and 65 do not.
  if (!state || state->size() < 16 || state->size() > 64 || !is_alphanumeric_or(*state, "-_")) return std::nullopt;
  if (!proof || proof->size() > 1024 || !is_alphanumeric_or(*proof, ".-_")) return std::nullopt;
  return SignedInLink{*state, *proof};
}

std::optional<DeepLink> read_connect(const Url& link) {
  // A missing address becomes empty text and goes through the same check as a given one.
  const auto address = find_query_param(link, "url").value_or("");
  if (!is_broker_address(address)) return std::nullopt;

  auto nonce = find_query_param(link, "nonce");
  if (nonce && !is_pairing_nonce(*nonce)) nonce.reset();
  return ConnectLink{.url = address,
                     .nonce = nonce,
                     .want = one_of(find_query_param(link, "want"), {"local", "chatgpt", "claude"}),
                     .theme = one_of(find_query_param(link, "theme"), {"dark", "light"})};
}

}  // namespace

std::optional<DeepLink> parse_link(std::string_view text) {
  const auto link = parse_url(text);
  if (!link || link->scheme != link_scheme) return std::nullopt;
  if (link->host == "show") return ShowLink{};
  if (link->host == "signed-in") return read_signed_in(*link);
  if (link->host == "connect") return read_connect(*link);
  return std::nullopt;
}

}  // namespace korvi
