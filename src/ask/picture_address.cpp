/*
 * Finds the picture that a page names in its meta tags and makes a full address of it. The page is
 * cut at each ">" and the stretches are searched for the property; the value found has its
 * ampersands decoded and is joined to the page's own address. The result passes through
 * `parse_web_url` last, so a reference with another scheme than http or https comes to nothing.
 */
#include "ask/picture_address.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "base/text.hpp"

namespace korvi {
namespace {

constexpr auto nowhere = std::string_view::npos;
constexpr std::string_view tag_start = "<meta";
constexpr std::string_view content_key = "content=";

// `tags` holds no ">", so every tag that starts in it runs to its end.
// The page is a stranger's: however many tags it leaves open, no stretch is searched again for each of them.
std::optional<std::string_view> content_in_tags(std::string_view tags, std::string_view property) {
  // Zero also stands for "not named": no tag can start before it, so the loop below doesn't run.
  std::size_t last_named = 0;
  for (const char quote : {'"', '\''})
    if (const auto named = tags.rfind(fmt::format("{0}{1}{0}", quote, property)); named != nowhere)
      last_named = std::max(last_named, named);

  for (auto start = tags.find(tag_start); start < last_named; start = tags.find(tag_start, start)) {
    const auto key = tags.find(content_key, start);
    if (key == nowhere) break;
    start = key + content_key.size();
    const auto value = tags.substr(start);
    // In a quoted "a.png" the closing quote is at 6, which leaves the 5 characters between.
    // Without one, `find` gives npos and the rest of the stretch is taken.
    if (value.starts_with('"') || value.starts_with('\'')) return value.substr(1, value.find(value[0], 1) - 1);
  }
  return std::nullopt;
}

// The property is the outer loop, so an "og:image" at the end of the page still wins over a
// "twitter:image" at its start.
std::optional<std::string_view> find_content(std::string_view page) {
  const auto stretches = split(page, '>');
  for (const auto* property : {"og:image", "twitter:image"})
    for (const auto stretch : stretches)
      if (stretch.contains(tag_start))
        if (const auto content = content_in_tags(stretch, property)) return content;
  return std::nullopt;
}

// One pass, so nothing is decoded twice: "a&amp;amp;b" becomes "a&amp;b".
std::string decode_ampersands(std::string_view text) {
  constexpr std::string_view escaped = "&amp;";
  std::string decoded;
  while (!text.empty()) {
    decoded += text.front();
    text.remove_prefix(text.starts_with(escaped) ? escaped.size() : 1);
  }
  return decoded;
}

// In small letters; empty when the reference has none.
std::string scheme_of(std::string_view reference) {
  const auto colon = reference.find(':');
  std::string scheme(reference.substr(0, colon));
  std::ranges::transform(scheme, scheme.begin(), [](unsigned char letter) { return std::tolower(letter); });
  const bool is_scheme = colon != nowhere && scheme[0] >= 'a' && scheme[0] <= 'z' && is_alphanumeric_or(scheme, "+-.");
  return is_scheme ? scheme : "";
}

// Puts in front of the reference what it takes from the base, as a browser does. The parser settles the rest.
std::string absolute_text(const Url& base, std::string reference) {
  // This comes before the look at the scheme, which a leading space or a line break inside it
  // would hide.
  std::erase_if(reference, [](char letter) { return letter == '\t' || letter == '\n' || letter == '\r'; });
  reference.erase(reference.begin(), std::ranges::find_if(reference, [](unsigned char byte) { return byte > ' '; }));
  // A reference with the page's own scheme loses it here and goes on as a relative one; with
  // another scheme it is already absolute.
  if (const auto scheme = scheme_of(reference); scheme == base.scheme) reference.erase(0, scheme.size() + 1);
  else if (!scheme.empty()) return reference;

  const auto slashes = std::min(reference.find_first_not_of("/\\"), reference.size());
  const auto origin = base.text.substr(0, base.text.find('/', base.text.find("//") + 2));
  if (slashes >= 2) return base.scheme + ':' + reference;
  if (slashes == 1) return origin + reference;
  if (reference.starts_with('?')) return origin + base.path + reference;
  if (reference.empty() || reference.starts_with('#')) return base.text.substr(0, base.text.find('#')) + reference;
  // On "/news/today.html", "a.png" becomes "/news/a.png": the path is kept up to its last slash.
  return origin + base.path.substr(0, base.path.rfind('/') + 1) + reference;
}

}  // namespace

std::optional<Url> parse_web_url(std::string_view text) {
  auto url = parse_url(text);
  if (!url || (url->scheme != "http" && url->scheme != "https")) return std::nullopt;
  return url;
}

std::optional<Url> find_picture_address(const Url& page_address, std::string_view page) {
  const auto content = find_content(page);
  if (!content) return std::nullopt;
  return parse_web_url(absolute_text(page_address, decode_ampersands(*content)));
}

}  // namespace korvi
