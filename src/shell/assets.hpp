// The panel's files, kept inside the program, and how a request for one is answered.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "base/result.hpp"

namespace korvi {

inline constexpr std::string_view panel_scheme = "panel";
inline constexpr std::string_view panel_origin = "panel://localhost";

struct PackedFile {
  std::string_view key;                  // the path in the panel's build, with a leading "/"
  std::span<const unsigned char> bytes;  // one brotli stream
};

using AssetTable = std::span<const PackedFile>;

// Unpacked anew on every call. Nothing when the table has no such key.
std::optional<Result<std::string>> get_asset(AssetTable table, std::string_view key);

struct ServedFile {
  std::string bytes;
  std::string_view content_type;
  std::optional<std::string> security_policy;  // for a page: the policy with this answer's own nonces
};

// `path` is the request's, still percent-encoded. One that names no file gets the start page.
Result<ServedFile> serve_asset(AssetTable table, std::string_view security_policy, std::string_view path);

bool is_panel_address(std::string_view address);

}  // namespace korvi
