/*
 * Works out which app each open Codex session belongs to. codex_sessions_by_app goes through all
 * Codex processes and their open session files, and a process whose host is known gives its
 * sessions to that app. For the others, attribute_by_start compares the sessions with the
 * processes that do have a host: first by a resumed id, then by folder and start time. Those
 * candidates are gathered once, from the records and a single process listing.
 */
#include "local_apps/codex_sessions.hpp"

#include <chrono>

#include "base/text.hpp"
#include "local_apps/claude_session.hpp"
#include "local_apps/listing.hpp"
#include "local_apps/stable_order.hpp"
#include "local_apps/tool_folder.hpp"

namespace korvi {
namespace {

using StartTable = std::map<ProcessId, CodexStart>;

// How far a process's start may lie from its session's, in milliseconds. `ps` counts whole seconds only.
constexpr std::uint64_t most_before_session = 599'999;
// Whole seconds can make a process seem to start slightly after its own session, hence the small
// allowance on this side.
constexpr std::uint64_t most_after_session = 1'000;

// The form is [[days-]hours:]minutes:seconds.
std::optional<std::uint64_t> elapsed_seconds(std::string_view text) {
  std::uint64_t days = 0;
  if (const auto dash = text.find('-'); dash != std::string_view::npos) {
    days = parse_decimal<std::uint64_t>(text.substr(0, dash)).value_or(0);
    text.remove_prefix(dash + 1);
  }
  std::uint64_t seconds = 0;
  for (const auto piece : split(text, ':')) {
    const auto number = parse_decimal<std::uint64_t>(piece);
    if (!number) return std::nullopt;
    // Each further piece moves the earlier ones up by a factor of 60. "1-02:03:04" gives 2 * 3,600
    // + 3 * 60 + 4 = 7,384 seconds, and with the day 93,784.
    seconds = seconds * 60 + *number;
  }
  return days * 86'400 + seconds;
}

StartTable read_start_table(const std::vector<AgentProcess>& records) {
  std::vector<ProcessId> pids;
  for (const auto& record : records)
    if (record.agent == Agent::codex) pids.push_back(record.pid);
  const auto now = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch());

  StartTable starts;
  for (const auto& line : list_processes({"-ww", "-o", "pid=,etime=,args="}, pids))
    if (auto start = read_codex_start(line.rest, std::max<std::int64_t>(now.count(), 0)))
      starts[line.pid] = std::move(*start);
  return starts;
}

std::optional<CodexProcess> codex_process_of(const AgentProcess& record, const StartTable& starts) {
  const auto start = starts.find(record.pid);
  // A candidate must have an app to give the session to. A missing start means that the process
  // has gone or that read_codex_start turned it down.
  if (!record.host || start == starts.end()) return std::nullopt;
  auto folder = cwd_of_pid(record.pid);
  if (!folder) return std::nullopt;
  return CodexProcess{record.host->name, std::move(*folder), start->second.resumed, start->second.started};
}

std::optional<CodexProcess> process_resuming(const std::string& id, const std::vector<CodexProcess>& processes) {
  const auto found = std::ranges::find_if(processes, [&](const auto& process) { return process.resumed == id; });
  return found == processes.end() ? std::nullopt : std::optional(*found);
}

std::vector<CodexProcess> fresh_processes_in(const std::string& folder, std::vector<CodexProcess> processes) {
  // A process that resumes a known session is no candidate for a different one.
  std::erase_if(processes, [&](const auto& process) { return process.resumed || process.folder != folder; });
  return processes;
}

void attribute_by_start(const std::vector<CodexSessionFile>& files, const std::vector<CodexProcess>& processes,
                        CodexSessionsByApp& sessions) {
  std::vector<CodexSessionStart> starts;
  for (const auto& file : files)
    if (auto start = read_session_start(file)) starts.push_back(std::move(*start));
  // Newest first, because keep_sessions_per_folder hands out its places in this order. An empty
  // time compares as the smallest and so goes last.
  sort_stably(starts, std::greater{}, &CodexSessionStart::modified);

  for (const auto& start : keep_sessions_per_folder(starts, processes)) {
    auto owner = process_resuming(start.id, processes);
    // A resumed id is exact, so the guess by time is made only without one. If that finds nobody
    // either, the session is left out.
    if (!owner) owner = pick_session_by_start(start, fresh_processes_in(start.folder, processes));
    if (owner) sessions[owner->app].push_back(start.id);
  }
}

}  // namespace

std::optional<CodexStart> read_codex_start(std::string_view line, std::uint64_t now_seconds) {
  const auto elapsed = elapsed_seconds(take_word(line));
  if (!elapsed) return std::nullopt;
  // The smaller of the two keeps the unsigned subtraction from wrapping. With a clock at 1,000
  // seconds and 90 elapsed, the start is 910,000 milliseconds.
  CodexStart start{.started = (now_seconds - std::min(*elapsed, now_seconds)) * 1'000};
  for (bool resuming = false; !line.empty();) {
    const auto word = take_word(line);
    // Either word drops the process as a candidate, wherever it stands among the arguments.
    if (word == "app-server" || word == "exec") return std::nullopt;
    // Tested before `resuming` is set, so only words after "resume" count. The first one shaped
    // like an id is taken; options such as "--last" are passed over by their length.
    if (resuming && !start.resumed && word.size() == codex_id_length && session_id_ok(word)) start.resumed = word;
    if (word == "resume") resuming = true;
  }
  return start;
}

std::vector<CodexSessionStart> keep_sessions_per_folder(const std::vector<CodexSessionStart>& starts,
                                                        const std::vector<CodexProcess>& processes) {
  // Each process that resumes nothing makes room for one session in its folder.
  std::map<std::string, int> room;
  for (const auto& process : processes)
    if (!process.resumed) ++room[process.folder];
  std::vector<CodexSessionStart> kept;
  // A resumed session is kept without using up room, as the right side isn't evaluated then. With
  // one fresh process and three other sessions in a folder, room goes 1, 0, -1 and only the first,
  // the newest, is kept.
  for (const auto& start : starts)
    if (process_resuming(start.id, processes) || room[start.folder]-- > 0) kept.push_back(start);
  return kept;
}

std::optional<CodexProcess> pick_session_by_start(const CodexSessionStart& start,
                                                  const std::vector<CodexProcess>& candidates) {
  if (candidates.empty()) return std::nullopt;
  // If the candidates share one app, the answer is the same whichever is picked, so their times
  // don't matter.
  if (std::ranges::all_of(candidates, [&](const auto& other) { return other.app == candidates.front().app; }))
    return candidates.front();

  const auto session = static_cast<std::uint64_t>(start.started);
  std::optional<CodexProcess> latest;
  for (const auto& candidate : candidates) {
    // For a session at 1,000,000 milliseconds, starts from 400,001 to 1,001,000 qualify. A start
    // of 0 is what read_codex_start gives when the elapsed time reaches back past the clock, so it
    // says nothing.
    const bool qualifies = candidate.started != 0 && candidate.started <= session + most_after_session &&
                           session <= candidate.started + most_before_session;
    // The latest start that qualifies wins, and among equal ones the last in the list.
    if (qualifies && (!latest || candidate.started >= latest->started)) latest = candidate;
  }
  return latest;
}

CodexSessionsByApp codex_sessions_by_app(const AgentTable& agents, const std::vector<AgentProcess>& records,
                                         const ProcessTable& processes) {
  const auto starts = read_start_table(records);
  std::vector<CodexProcess> placed;
  for (const auto& record : records)
    if (auto process = codex_process_of(record, starts)) placed.push_back(std::move(*process));

  const auto folder = tool_folder("CODEX_HOME", ".codex") / "sessions";
  CodexSessionsByApp sessions;
  // Nested processes count here: a launcher's child is the one that holds the files.
  for (const auto& [pid, agent] : agents) {
    if (agent != Agent::codex) continue;
    const auto files = find_session_files(pid, folder.native());
    const auto record = std::ranges::find(records, pid, &AgentProcess::pid);
    // The record goes first, since its host may come from the environment, which the ancestors
    // don't show. Nested agents have no record and rely on their ancestors.
    const auto host = record != records.end() && record->host ? record->host : host_from_ancestors(processes, pid);
    if (host)
      for (const auto& file : files) sessions[host->name].push_back(file.id);
    else attribute_by_start(files, placed, sessions);
  }
  return sessions;
}

}  // namespace korvi
