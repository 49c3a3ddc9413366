/*
 * Decodes and inspects UTF-8 one character at a time. The functions that care about whole
 * characters step by the length that `read_character` reports, which is at least 1 even for a
 * damaged sequence, so their loops come to an end. Functions that give string views hand out parts
 * of the caller's text, which must outlive them.
 */
#include "base/text.hpp"

#include <algorithm>
#include <optional>

namespace korvi {
namespace {

struct Character {
  std::size_t length;
  std::optional<char32_t> value;  // nothing for a damaged sequence
};

// Reads the first character of a text that is not empty. A damaged one ends where the damage shows.
Character read_character(std::string_view text) {
  const auto lead = static_cast<unsigned char>(text[0]);
  if (lead < 0x80) return {1, lead};
  // Bytes 0x80 to 0xBF only continue a character, 0xC0 and 0xC1 could only start overlong forms,
  // and leads above 0xF4 would go beyond U+10FFFF.
  if (lead < 0xC2 || lead > 0xF4) return {1, std::nullopt};

  const std::size_t length = lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
  // The second byte's range shuts out overlong forms, surrogates and values beyond U+10FFFF.
  unsigned low = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
  unsigned high = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
  // Keeps the lead's own bits. For E2 82 AC the length is 3, the mask 0x0F and the value 2; the
  // next bytes make it 0x82 and then 0x20AC.
  char32_t value = lead & (0x7FU >> length);
  for (std::size_t index = 1; index < length; ++index) {
    // A text that stops early reads as 0, which is below every lower bound, so the length given
    // never passes the end.
    const unsigned byte = index < text.size() ? static_cast<unsigned char>(text[index]) : 0U;
    // The offending byte is left for the next character: E2 82 41 gives a damaged sequence of 2
    // bytes, and then "A".
    if (byte < low || byte > high) return {index, std::nullopt};
    value = value << 6U | (byte & 0x3FU);
    low = 0x80;
    high = 0xBF;
  }
  return {length, value};
}

bool is_white_space(const Character& character) {
  constexpr std::u32string_view scattered = U"\t\n\v\f\r \u0085\u00A0\u1680\u2028\u2029\u202F\u205F\u3000";
  // A damaged sequence counts as 0, which is not in the list, so it is never white space.
  const char32_t value = character.value.value_or(0);
  return scattered.contains(value) || (value >= 0x2000 && value <= 0x200A);
}

bool is_continuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0U) == 0x80; }

}  // namespace

bool is_utf8(std::string_view bytes) {
  while (!bytes.empty()) {
    const auto character = read_character(bytes);
    if (!character.value) return false;
    bytes.remove_prefix(character.length);
  }
  return true;
}

std::string decode_utf8(std::string_view bytes) {
  if (is_utf8(bytes)) return std::string(bytes);
  std::string text;
  while (!bytes.empty()) {
    const auto character = read_character(bytes);
    text += character.value ? bytes.substr(0, character.length) : "\uFFFD";
    bytes.remove_prefix(character.length);
  }
  return text;
}

std::string_view first_characters(std::string_view text, std::size_t count) {
  std::size_t end = 0;
  // A damaged sequence counts as one character. A count beyond the end gives the whole text.
  for (; count > 0 && end < text.size(); --count) end += read_character(text.substr(end)).length;
  return text.substr(0, end);
}

std::size_t find_white_space(std::string_view text) {
  for (std::size_t position = 0; position < text.size();) {
    const auto character = read_character(text.substr(position));
    if (is_white_space(character)) return position;
    position += character.length;
  }
  return std::string_view::npos;
}

std::string_view trim(std::string_view text) {
  while (!text.empty()) {
    const auto first = read_character(text);
    if (!is_white_space(first)) break;
    text.remove_prefix(first.length);
  }
  while (!text.empty()) {
    std::size_t start = text.size() - 1;
    while (start > 0 && is_continuation(text[start])) --start;
    const auto last = read_character(text.substr(start));
    // The character must reach the end of the text. For a space followed by a stray 0x80, the walk
    // back lands on the space, and removing one byte would take the 0x80 instead.
    if (!is_white_space(last) || start + last.length != text.size()) break;
    text.remove_suffix(last.length);
  }
  return text;
}

// The prefix must not be empty: every text starts with an empty one, and removing it makes no
// progress.
std::string_view strip_prefixes(std::string_view text, std::string_view prefix) {
  while (text.starts_with(prefix)) text.remove_prefix(prefix.size());
  return text;
}

std::vector<std::string_view> split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (std::size_t end = 0; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1))
    pieces.push_back(text.substr(0, end));
  // What follows the last separator is a piece even when empty, so "a," gives "a" and "".
  pieces.push_back(text);
  return pieces;
}

bool is_alphanumeric_or(std::string_view text, std::string_view others) {
  return std::ranges::all_of(text, [&](char byte) {
    return (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9') ||
           others.contains(byte);
  });
}

bool check_name(std::string_view text) {
  // The range leaves out the space, control characters and all bytes beyond ASCII, whether `char`
  // is signed or not.
  const auto allowed = [](char byte) { return byte >= '!' && byte <= '~' && byte != '\\' && byte != '"'; };
  return !text.empty() && text.size() <= 200 && !text.contains("..") && std::ranges::all_of(text, allowed);
}

}  // namespace korvi
