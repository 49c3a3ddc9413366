/*
 * Plays the worker with a shell script: the link named node leads to /bin/sh, which runs
 * worker.mjs as shell code. The script logs its arguments to `runs` and answers "--status" from
 * `probe`, both files in HOME, so a test steers and checks it through files.
 */
#include "support/worker_sandbox.hpp"

#include "base/text.hpp"
#include "worker/supervision.hpp"

namespace korvi {

WorkerSandbox::WorkerSandbox() {
  fs::create_directories(resources / "runtime");
  fs::create_directory(korvi_home);
  fs::create_symlink("/bin/sh", resources / "runtime/node");
  for (const auto* name : {"ps", "cat", "sleep"}) install_system_program(name);
  script_worker("");
  set_probe(Json::object());
}

// The worker has to end here, while the folder it runs in still exists; the base destructor
// deletes that folder.
WorkerSandbox::~WorkerSandbox() { run(shut_down_worker(worker)); }

void WorkerSandbox::script_worker(const std::string& branches) const {
  const auto script = R"(
    cd "$HOME"
    stay() { while [ -d "$HOME" ]; do sleep 0.02 >/dev/null 2>&1; done; }
    [ "$1" = --status ] || echo "$*" >> runs
    case "$1" in
      )" + branches + R"(
      --status) cat probe;;
      ""|login) stay;;
    esac)";
  replace_file(resources / "runtime/worker.mjs", script).value();
}

void WorkerSandbox::set_probe(const Json& changes) const {
  auto probe = R"({"version":"1","paired":true,"runtimes":[],"unusable":[],"service":{"state":"none"},
    "policy":{"roots":["/work"],"allowTools":[],"askTools":[],"denyTools":[],"maxConcurrency":2}})"_json;
  probe["policy"]["path"] = korvi_home / "policy.json";
  probe.merge_patch(changes);
  // The JSON sits between a line of chatter and a CRLF, so a reader has to pick it out.
  replace_file(home / "probe", "starting up\n " + probe.dump() + "\r\n").value();
}

std::vector<std::string> WorkerSandbox::worker_runs() const {
  const auto text = read_file(home / "runs").value_or("");
  const auto lines = split(text, '\n');
  return {lines.begin(), lines.end() - 1};
}

bool is_alive(pid_t id) { return path_exists(fmt::format("/proc/{}", id)); }

}  // namespace korvi
