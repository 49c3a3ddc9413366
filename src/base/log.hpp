// Diagnostics: whole lines on standard error.
#pragma once

#include <fmt/format.h>

#include <cstdio>
#include <string>

namespace korvi {

// One write a line, so that threads never mix their lines.
inline void write_error_line(std::string line) {
  line += '\n';
  std::fwrite(line.data(), 1, line.size(), stderr);
}

template <class... Arguments>
void log_line(fmt::format_string<Arguments...> text, Arguments&&... arguments) {
  write_error_line("[korvi] " + fmt::format(text, std::forward<Arguments>(arguments)...));
}

}  // namespace korvi
