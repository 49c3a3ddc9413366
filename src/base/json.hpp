// JSON values, and the one reader for all text that comes from outside.
#pragma once

#include <nlohmann/json.hpp>
#include <string_view>
#include <vector>

#include "base/result.hpp"

namespace korvi {

// The keys of an object are kept in byte order. A fixed order takes a record (base/record.hpp).
using Json = nlohmann::json;

enum class RepeatedKeys { last_wins, refused };

// Reads exactly one value. Nesting beyond 128 is refused, so that no later walk can run out of stack.
Result<Json> parse_json(std::string_view text, RepeatedKeys repeated = RepeatedKeys::last_wins);

// A key that one object gave twice.
struct RepeatedKey {
  std::vector<std::string> within;  // the keys that lead to that object from the outermost; an array's by index
  std::string key;

  bool operator==(const RepeatedKey&) const = default;
};

// As `parse_json`, keeping the last value of a repeated key, and adding each repetition to `repeated` in text order.
Result<Json> parse_json(std::string_view text, std::vector<RepeatedKey>& repeated);

// Indented by two spaces, without a final line end.
std::string pretty_json(const Json& value);

// The member of an object; null when it is absent or the value is no object.
const Json& json_member(const Json& value, std::string_view key);

}  // namespace korvi
