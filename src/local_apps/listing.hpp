// Reading what the system's tools print: lines, words and numbers.
#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <vector>

namespace korvi {

// The lines that the program printed, whatever its exit status. Nothing when it cannot be started.
std::optional<std::vector<std::string>> printed_lines(std::string program, std::vector<std::string> arguments);

// Takes the first word off the text, with the white space around it. Empty when none is left.
std::string_view take_word(std::string_view& text);

// The text after the last "/", or all of it.
std::string_view last_component(std::string_view path);

// The whole text in decimal, with an optional sign.
template <class Number>
std::optional<Number> parse_decimal(std::string_view text) {
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number number{};
  const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
  return error == std::errc{} && end == text.end() ? std::optional(number) : std::nullopt;
}

}  // namespace korvi
