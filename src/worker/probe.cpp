/*
 * Asks the worker for its status as JSON, copies the answer into the shared status, adds facts
 * about the machine, and publishes. Probes may overlap, so each takes a number before it first
 * waits, and an answer older than one already taken is ignored. When the worker's files are
 * missing or it cannot be run, nothing is published.
 */
#include "worker/probe.hpp"

#include "base/log.hpp"
#include "base/text.hpp"

namespace korvi {
namespace {

void take_probe(Status& status, Probe probe) {
  status.detected = true;
  status.paired = probe.paired;
  status.version = std::move(probe.version);
  status.app = std::move(probe.app);
  status.apps = std::move(probe.apps);
  status.serving = std::move(probe.serving);
  status.runtimes = std::move(probe.runtimes);
  status.have_apps = std::move(probe.have_apps);
  status.owner = std::move(probe.owner);
  status.passport = probe.passport;
  status.service = std::move(probe.service);
  // A broker already in the status is kept; the probe's fills only an empty place.
  if (!status.broker) status.broker = std::move(probe.broker);
  // The list of links was just replaced, so its marks must be worked out again from the link
  // tables.
  mark_serving_links(status);

  status.unusable.clear();
  status.found_only.clear();
  for (auto& tool : probe.unusable) (tool.unsupported ? status.found_only : status.unusable).push_back(std::move(tool));
}

Task<std::optional<std::string>> read_hostname() {
  const auto run = co_await run_command({.program = "hostname"});
  if (!run || trim(run->output).empty()) co_return std::nullopt;
  co_return trim(run->output);
}

std::optional<std::string> read_run_key() {
  const auto keys = parse_json(read_file(home_dir() / "e2e.key").value_or(""));
  if (!keys) return std::nullopt;
  auto key = read_json<std::string>(json_member(*keys, "publicKey")).value_or("");
  // A key of another length counts as none, like a missing or unreadable file.
  if (key.size() != 43) return std::nullopt;
  return key;
}

}  // namespace

Task<> probe_worker(Worker& worker) {
  auto& state = worker.state;
  const auto number = ++state.probes_started;
  const auto files = worker.runner.resolve_worker_runtime();
  if (!files) co_return log_line("probe: the worker is missing from this build — cannot read status");
  const auto run = co_await run_command(worker_command(*files, {"--status", "--json"}));
  if (!run) co_return log_line("probe: could not run {}: {}", files->script.string(), run.error().message());

  auto probe = find_probe(run->output);
  if (!probe) {
    log_line("probe: no status came back ({}) — {}", run->status.describe(),
             pick_error_line(run->errors).value_or("nothing on stderr"));
  }
  auto hostname = co_await read_hostname();

  // A slow answer from before a change must not bring back what a later probe has already seen go.
  if (probe && number > state.newest_probe_taken) {
    state.newest_probe_taken = number;
    // If 7 probes had started when the policy changed, probe 7 may still carry the old policy and
    // does not touch it, while probe 8 sets it.
    if (number > state.probes_before_policy_change) state.status.policy = std::move(probe->policy);
    take_probe(state.status, std::move(*probe));
  }
  // Without a readable answer, an unknown `detected` becomes false, but an earlier true stays.
  state.status.detected = state.status.detected.value_or(false);
  state.status.machine = {
      .hostname = std::move(hostname), .platform = "linux", .arch = "x86_64", .run_key = read_run_key()};
  worker.publish();
}

}  // namespace korvi
