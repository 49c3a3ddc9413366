// The AI tools' usage limits, which the worker keeps in "limits.json".
#pragma once

#include "worker/worker.hpp"

namespace korvi {

// One tool's limits, with every window whose reset has passed started anew. `now` is in seconds since 1970.
Json roll_limits(Json limits, double now);

// Copies the file's entries into the status whenever it changes. Never ends.
Task<> watch_limits(Worker& worker);

}  // namespace korvi
