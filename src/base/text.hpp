// UTF-8 text: decoding, trimming, splitting and character checks.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace korvi {

bool is_utf8(std::string_view bytes);

// Every damaged sequence becomes one U+FFFD.
std::string decode_utf8(std::string_view bytes);

// The first `count` characters (not bytes).
std::string_view first_characters(std::string_view text, std::size_t count);

// White space is Unicode's. `find_white_space` gives npos when there is none.
std::size_t find_white_space(std::string_view text);
std::string_view trim(std::string_view text);

// Removes the prefix as often as it repeats.
std::string_view strip_prefixes(std::string_view text, std::string_view prefix);

// Keeps empty pieces, so there is always at least one.
std::vector<std::string_view> split(std::string_view text, char separator);

// Whether every byte is an ASCII letter, a digit or one of `others`. True for the empty text.
bool is_alphanumeric_or(std::string_view text, std::string_view others);

// 1 to 200 printable ASCII characters without "..", backslash or double quote.
bool check_name(std::string_view text);

}  // namespace korvi
