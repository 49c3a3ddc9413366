// The worker's process id on disk, so that the next run can end a worker that this one left behind.
#pragma once

#include <sys/types.h>

#include "base/clock.hpp"

namespace korvi {

void write_pid_file(pid_t id);
void remove_pid_file();

// Ends the process that the file names, if it is a worker of ours, and removes the file.
Task<> kill_stale_worker(Clock& clock);

}  // namespace korvi
