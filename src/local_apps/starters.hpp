// What starts a desktop app here: the launcher entry that runs its program or bears its name, or else its program
// that runs now.
#pragma once

#include "local_apps/processes.hpp"

namespace korvi {

using Words = std::vector<std::string>;

// The words of a launcher entry's Exec line, unquoted. Nothing when a quote does not close.
std::optional<Words> exec_words(std::string_view line);

// The program and its arguments. Blocks: it reads the launcher entries.
std::optional<Words> starter_of(const HostApp& app, const ProcessTable& processes);

}  // namespace korvi
