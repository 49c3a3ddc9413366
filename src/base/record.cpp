/*
 * Backs the record templates with the parts that need no template: the sentences that refuse a
 * wrong JSON value, the lookup of enum words, the range check for unsigned numbers, and the
 * writing of strings and other values. The refusals quote the offending value as JSON, so they
 * rely on the writing half. The writers append to the caller's string and leave the separators to
 * it.
 */
#include "base/record.hpp"

#include <algorithm>

#include "base/text.hpp"

namespace korvi {
namespace {

std::string describe(const Json& value) {
  if (value.is_null()) return "unit value";
  if (value.is_array()) return "sequence";
  if (value.is_object()) return "map";
  if (value.is_string()) return "string " + write_json(value);
  const auto* kind = value.is_boolean() ? "boolean" : value.is_number_float() ? "floating point" : "integer";
  return fmt::format("{} `{}`", kind, write_json(value));
}

}  // namespace

std::unexpected<std::string> invalid_type(const Json& found, std::string_view expected) {
  return refuse("invalid type: {}, expected {}", describe(found), expected);
}

std::unexpected<std::string> missing_field(std::string_view key) { return refuse("missing field `{}`", key); }

// `read_json` casts the index to the enumerator, so the list must follow the enumerators' order.
// With the words "on" and "off", "off" gives 1.
Result<std::size_t> find_word(const Json& value, std::span<const std::string_view> words) {
  if (!value.is_string()) return invalid_type(value, "a string");
  const std::string_view word = value.get_ref<const std::string&>();
  const auto found = std::ranges::find(words, word);
  if (found == words.end()) return refuse("unknown variant `{}`, expected one of `{}`", word, fmt::join(words, "`, `"));
  return static_cast<std::size_t>(found - words.begin());
}

namespace record_detail {

Result<std::uint64_t> read_unsigned(const Json& value, std::uint64_t greatest) {
  const auto expected = [&] { return fmt::format("a whole number from 0 to {}", greatest); };
  if (!value.is_number_integer()) return invalid_type(value, expected());
  // The sign is checked before the conversion, where -1 would turn into 18446744073709551615 and
  // pass if `greatest` is the 64-bit maximum.
  const bool negative = !value.is_number_unsigned() && value.get<std::int64_t>() < 0;
  if (negative || value.get<std::uint64_t>() > greatest)
    return refuse("invalid value: {}, expected {}", describe(value), expected());
  return value.get<std::uint64_t>();
}

void append_string(std::string& out, std::string_view text) {
  // Nearly every text is plain, and setting up the library's writer costs more than copying it.
  const auto needs_escape = [](unsigned char byte) { return byte < 0x20 || byte == '"' || byte == '\\'; };
  // Damaged UTF-8 takes the library's path too, because a plain copy would carry the bad bytes
  // into the output.
  if (std::ranges::any_of(text, needs_escape) || !is_utf8(text)) return append_value(out, text);
  out += '"';
  out += text;
  out += '"';
}

void append_value(std::string& out, const Json& value) {
  out += value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace record_detail
}  // namespace korvi
