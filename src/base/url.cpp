/*
 * Takes apart a URL that `normal_url` has put into its normal form, and converts percent escapes
 * both ways. `parse_url` cuts off one part after another and stores the query still escaped.
 * `find_query_param` splits that query before it decodes, so an escaped "&" or "=" stays inside
 * its name or value.
 */
#include "base/url.hpp"

#include <algorithm>
#include <charconv>

#include "base/text.hpp"
#include "base/webkit/normal_url.hpp"

namespace korvi {
namespace {

// Cuts `text` at the first `mark` and gives what came after it.
std::string_view cut_tail(std::string_view& text, char mark) {
  const auto position = text.find(mark);
  if (position == std::string_view::npos) return {};
  const auto tail = text.substr(position + 1);
  text = text.substr(0, position);
  return tail;
}

std::string form_decode(std::string_view text) {
  std::string spaced(text);
  // Must come before the decoding, which can produce plus signs of its own: "a+b%2Bc" becomes "a
  // b+c".
  std::ranges::replace(spaced, '+', ' ');
  return percent_decode(spaced);
}

}  // namespace

std::optional<Url> parse_url(std::string_view text) {
  const auto normal = normal_url(text);
  if (!normal) return std::nullopt;

  // In the normal form every separator is a separator: all others are escaped.
  Url url{.text = *normal};
  std::string_view scheme = *normal;
  auto rest = cut_tail(scheme, ':');
  url.scheme = scheme;
  // The fragment is cut first and dropped, since it may hold a "?" of its own. With the query gone
  // too, the next "/" belongs to the path.
  cut_tail(rest, '#');
  url.query = cut_tail(rest, '?');
  if (rest.starts_with("//")) {
    // Without a slash, `find` gives npos; less 2 that is still far past the end, and `substr`
    // stops at the end.
    auto authority = rest.substr(2, rest.find('/', 2) - 2);
    rest.remove_prefix(2 + authority.size());
    if (const auto at = authority.rfind('@'); at != std::string_view::npos) {
      url.credentials = authority.substr(0, at);
      authority.remove_prefix(at + 1);
    }
    // A bracketed IPv6 host has colons of its own, so it ends at the bracket: "[::1]:80" gives
    // "[::1]".
    url.host = authority.substr(0, authority.starts_with('[') ? authority.find(']') + 1 : authority.find(':'));
  }
  url.path = rest;
  return url;
}

std::optional<std::string> find_query_param(const Url& url, std::string_view key) {
  for (auto name : split(url.query, '&')) {
    const auto value = cut_tail(name, '=');
    if (form_decode(name) == key) return form_decode(value);
  }
  return std::nullopt;
}

std::string percent_decode(std::string_view text) {
  std::string bytes;
  while (!text.empty()) {
    unsigned char byte = 0;
    // Both digits must be consumed: "%4G" stops after the 4, so its "%" is copied as it stands.
    const bool escaped =
        text.size() >= 3 && text[0] == '%' && std::from_chars(&text[1], &text[1] + 2, byte, 16).ptr == &text[1] + 2;
    bytes += escaped ? static_cast<char>(byte) : text[0];
    text.remove_prefix(escaped ? 3 : 1);
  }
  // Decoded only when all bytes are gathered, since one character may span several escapes, as in
  // "%C3%A9".
  return decode_utf8(bytes);
}

std::string percent_encode(std::string_view text, std::string_view kept) {
  std::string encoded;
  for (const char character : text) {
    if (is_alphanumeric_or({&character, 1}, kept)) encoded += character;
    else encoded += fmt::format("%{:02X}", static_cast<unsigned char>(character));
  }
  return encoded;
}

}  // namespace korvi
