/*
 * Converts the policy between JSON and its record, with a reading of its own for `KeepChats`.
 */
#include "status/policy.hpp"

namespace korvi {

Result<KeepChats> KeepChats::from_json(const Json& value) {
  if (value.is_string()) return KeepChats{value.get<std::string>()};
  // Only false passes; true, null and 0 are refused.
  if (value == false) return KeepChats{};
  return invalid_type(value, "a string or false");
}

Result<Policy> read_policy(const Json& value) { return read_json<Policy>(value); }

Json policy_to_json(const Policy& policy) { return Json::parse(write_json(policy)); }

}  // namespace korvi
