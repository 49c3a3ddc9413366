// Asking the worker what it knows about itself and the machine.
#pragma once

#include "worker/worker.hpp"

namespace korvi {

// Brings the status up to date and publishes it. What goes wrong is only logged.
Task<> probe_worker(Worker& worker);

}  // namespace korvi
