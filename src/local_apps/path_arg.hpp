// The test of a path that the panel sends.
#pragma once

#include <algorithm>

#include "base/text.hpp"

namespace korvi {

// Absolute or from "~/", at most 1,024 bytes, and never climbing with "..". It does not look at the disk.
inline bool check_path_arg(std::string_view path) {
  return (path.starts_with('/') || path.starts_with("~/")) && path.size() <= 1024 && !path.contains('\0') &&
         std::ranges::count(split(path, '/'), "..") == 0;
}

}  // namespace korvi
