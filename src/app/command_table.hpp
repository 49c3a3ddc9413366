// The one door through which the panel asks the program for anything.
#pragma once

#include <memory>

#include "app/app_state.hpp"
#include "shell/commands.hpp"

namespace korvi {

std::shared_ptr<const Commands> make_command_table(AppState& state);

}  // namespace korvi
