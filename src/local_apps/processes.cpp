/*
 * Builds the process table from `ps`, and answers questions about processes from that table or
 * from /proc. run_ps does the shared reading; list_processes turns its failure into an empty list,
 * while read_process_table passes it on, so that a caller can tell a failed run from an empty
 * table. A process may end at any moment, so the reads from /proc then give nothing, or fewer
 * targets.
 */
#include "local_apps/processes.hpp"

#include <fmt/ranges.h>

#include "base/files.hpp"
#include "base/text.hpp"
#include "local_apps/listing.hpp"

namespace korvi {
namespace {

std::optional<std::vector<ProcessLine>> run_ps(std::vector<std::string> arguments) {
  const auto lines = printed_lines("ps", std::move(arguments));
  if (!lines) return std::nullopt;
  std::vector<ProcessLine> listed;
  // A line that doesn't open with a number is skipped. take_word has shortened the line by the
  // time it is stored, so only the remainder is kept.
  for (std::string_view line : *lines)
    if (const auto pid = parse_decimal<ProcessId>(take_word(line))) listed.push_back({*pid, std::string(line)});
  return listed;
}

std::optional<std::string> link_target(const fs::path& link) {
  std::error_code error;
  const auto target = fs::read_symlink(link, error);
  return error ? std::nullopt : std::optional(decode_utf8(target.native()));
}

}  // namespace

std::vector<ProcessLine> list_processes(std::vector<std::string> arguments) {
  return run_ps(std::move(arguments)).value_or(std::vector<ProcessLine>{});
}

std::vector<ProcessLine> list_processes(std::vector<std::string> arguments, const std::vector<ProcessId>& pids) {
  if (pids.empty()) return {};
  arguments.insert(arguments.end(), {"-p", fmt::to_string(fmt::join(pids, ","))});
  return list_processes(std::move(arguments));
}

std::optional<ProcessTable> read_process_table() {
  // The "=" signs leave out the headings. The command comes last because it may hold spaces, and
  // the rest of the line is taken whole.
  const auto lines = run_ps({"-axo", "pid=,ppid=,comm="});
  if (!lines) return std::nullopt;
  ProcessTable table;
  for (const auto& line : *lines) {
    std::string_view rest = line.rest;
    if (const auto parent = parse_decimal<ProcessId>(take_word(rest))) table[line.pid] = {*parent, std::string(rest)};
  }
  return table;
}

std::vector<ProcessId> ancestors_of(const ProcessTable& table, ProcessId pid) {
  std::vector<ProcessId> ancestors;
  for (auto entry = table.find(pid); entry != table.end(); entry = table.find(ancestors.back())) {
    const auto parent = entry->second.parent;
    // A parent met before would keep the loop going for ever. If 5 has the parent 6 and 6 has the
    // parent 5, the list ends as 6, 5.
    if (parent <= 1 || std::ranges::count(ancestors, parent) > 0) break;
    ancestors.push_back(parent);
  }
  return ancestors;
}

std::optional<HostApp> host_from_ancestors(const ProcessTable& table, ProcessId pid) {
  for (const auto ancestor : ancestors_of(table, pid))
    if (const auto entry = table.find(ancestor); entry != table.end())
      if (auto host = bundle_of_executable(entry->second.command)) return host;
  return std::nullopt;
}

bool app_is_open(const std::string& bundle, const ProcessTable& table) {
  // The closing slash keeps the match to programs directly or further below that folder.
  const auto prefix = bundle + "/Contents/MacOS/";
  return std::ranges::any_of(table, [&](const auto& entry) { return entry.second.command.starts_with(prefix); });
}

std::optional<std::string> cwd_of_pid(ProcessId pid) { return link_target(fmt::format("/proc/{}/cwd", pid)); }

std::vector<std::string> open_files_of_pid(ProcessId pid) {
  std::vector<std::string> targets;
  // The process may end halfway, where a range-for would throw.
  std::error_code error;
  // A failed open or step turns the iterator into the end one, so the targets gathered so far are
  // still returned. Not all are paths: pipes and sockets read like "pipe:[123]".
  for (fs::directory_iterator entry(fmt::format("/proc/{}/fd", pid), error), end; entry != end; entry.increment(error))
    if (auto target = link_target(entry->path())) targets.push_back(std::move(*target));
  return targets;
}

}  // namespace korvi
