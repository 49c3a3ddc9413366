// Opens a command line in whichever terminal emulator the desktop has.
#pragma once

#include "base/clock.hpp"
#include "base/result.hpp"

namespace korvi {

// Answers once the window is open. When the command ends, the window stays and holds the person's own shell.
Task<Result<>> open_in_terminal(Clock& clock, std::string command);

}  // namespace korvi
