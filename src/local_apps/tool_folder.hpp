// Where the AI tools keep their own files, which we only ever read.
#pragma once

#include "base/environment.hpp"

namespace korvi {

inline std::string home_text() { return environment_text("HOME").value_or(""); }

// The folder that the variable names, or else the usual one in HOME.
inline std::filesystem::path tool_folder(const char* variable, std::string_view usual) {
  return environment_text(variable).value_or(std::filesystem::path(home_text()) / usual);
}

}  // namespace korvi
