// From the command line to the end of the process.
#pragma once

#include "app/links.hpp"
#include "update/updater.hpp"

namespace korvi {

[[noreturn]] void run(const Arguments& arguments, UpdateSourceFrom updates_from);

}  // namespace korvi
