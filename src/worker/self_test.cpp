/*
 * Runs the worker for three command lines, one after another, and gathers the verdicts into a JSON
 * report. A failed check does not keep the later ones from running, but without the worker's files
 * there is nothing to run and the report holds the reason instead of checks.
 */
#include "worker/self_test.hpp"

#include <algorithm>

#include "base/text.hpp"

namespace korvi {
namespace {

struct WorkerCheck {
  bool ok = false;
  std::string said;
};

bool shows_a_crash(std::string_view errors) {
  return std::ranges::any_of(split(errors, '\n'), [](auto line) {
    return trim(line).starts_with("Node.js v") || trim(line).starts_with("at ");
  });
}

// A refusal is a healthy answer, so the exit code does not decide; a crash or a signal does.
WorkerCheck judge(const Output& run) {
  const auto code = run.status.code ? fmt::format("Some({})", *run.status.code) : "None";
  // A missing line end is npos, the largest value, so the smaller position wins: "a\r\nb" is cut
  // at 1, and text without a line end stays whole.
  const auto first_line =
      std::string_view(run.output).substr(0, std::min(run.output.find('\n'), run.output.find("\r\n")));
  return {.ok = run.status.code && !shows_a_crash(run.errors),
          .said = fmt::format("exit {}; stdout: {}; {}", code, first_characters(first_line, 80),
                              pick_error_line(run.errors).value_or(""))};
}

Task<WorkerCheck> check(Clock& clock, Command command) {
  // A run given up at the time limit takes its process with it.
  command.on_drop = OnDrop::kill;
  const auto run = co_await within(clock, 60s, run_command(std::move(command)));
  // The outer result is empty when time ran out, the inner one when the process did not start.
  if (!run) co_return WorkerCheck{.said = "timed out"};
  if (!*run) co_return WorkerCheck{.said = "could not start: " + run->error().message()};
  co_return judge(**run);
}

}  // namespace

Task<SelfTestReport> run_self_test(Clock& clock, fs::path resources) {
  const auto files = locate_worker_files(resources);
  if (!files)
    co_return SelfTestReport{false, {{"ok", false}, {"resources", resources.string()}, {"runtime", files.error()}}};

  bool passed = true;
  auto checks = Json::array();
  for (const auto& words : {Words{"--version"}, Words{"--status", "--json"}, Words{"passport"}}) {
    const auto [ok, said] = co_await check(clock, worker_command(*files, words));
    checks.push_back({{"args", words}, {"ok", ok}, {"said", said}});
    passed = passed && ok;
  }
  co_return SelfTestReport{
      passed, {{"checks", checks}, {"node", files->node.string()}, {"ok", passed}, {"script", files->script.string()}}};
}

}  // namespace korvi
