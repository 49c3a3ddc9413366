// The machine's processes: what `ps` and /proc tell of them, and the app that each runs inside.
#pragma once

#include "local_apps/bundles.hpp"

namespace korvi {

struct ProcessEntry {
  ProcessId parent = 0;
  std::string command;
};

using ProcessTable = std::map<ProcessId, ProcessEntry>;

// A line of `ps`, cut after the process id that opens it.
struct ProcessLine {
  ProcessId pid = 0;
  std::string rest;
};

// Empty when `ps` cannot be started.
std::vector<ProcessLine> list_processes(std::vector<std::string> arguments);

// The same for some processes only. With none to ask about, `ps` is not run.
std::vector<ProcessLine> list_processes(std::vector<std::string> arguments, const std::vector<ProcessId>& pids);

// Nothing when `ps` cannot be started.
std::optional<ProcessTable> read_process_table();

// The nearest first, without 0 and 1.
std::vector<ProcessId> ancestors_of(const ProcessTable& table, ProcessId pid);

std::optional<HostApp> host_from_ancestors(const ProcessTable& table, ProcessId pid);

bool app_is_open(const std::string& bundle, const ProcessTable& table);

std::optional<std::string> cwd_of_pid(ProcessId pid);

// The targets of the process's descriptors, in the order in which /proc lists them.
std::vector<std::string> open_files_of_pid(ProcessId pid);

}  // namespace korvi
