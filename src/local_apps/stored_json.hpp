// JSON that the scan can do without: whatever is missing or malformed reads as null.
#pragma once

#include "base/files.hpp"
#include "base/json.hpp"
#include "base/text.hpp"

namespace korvi {

inline Json json_or_null(std::string_view bytes) { return parse_json(decode_utf8(bytes)).value_or(nullptr); }

inline Json stored_json(const fs::path& path) { return json_or_null(read_file(path).value_or("")); }

}  // namespace korvi
