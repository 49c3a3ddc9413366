// From the command line to the end of the process.
#pragma once

#include "app/links.hpp"

namespace korvi {

[[noreturn]] void run(const Arguments& arguments);

}  // namespace korvi
