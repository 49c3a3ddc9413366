/*
 * Carries out the panel's requests by running short worker commands and by starting or stopping
 * the long-running worker. Pairing, declining, forgetting and stopping a run check their values
 * before these become words of a command line or a file name. Pausing, disconnecting and standing
 * down a pairing end with a probe and a published status, unless the worker is started again or a
 * step fails. A failure goes back to the panel as a refusal sentence.
 */
#include "worker/commands.hpp"

#include <sys/stat.h>

#include "base/text.hpp"
#include "base/url.hpp"
#include "worker/probe.hpp"
#include "worker/supervision.hpp"

namespace korvi {
namespace {

struct ForgetAnswer {
  std::uint64_t remaining = 0;

  static constexpr auto fields = std::tuple{required("remaining", &ForgetAnswer::remaining)};
};

enum class Erase { no, yes };

std::string trimmed(std::string_view text) { return std::string(trim(text)); }

// A probe that cannot run publishes nothing, and the panel must still learn of the stop.
Task<> probe_and_publish(Worker& worker) {
  co_await probe_worker(worker);
  worker.publish();
}

// App "a1" with environment "test" and `Erase::yes` gives: forget --app a1 --environment test
// --erase. An empty environment leaves its option out. The texts must already be trimmed, or a
// leading space would hide the dashes from the check.
Result<Words> forget_words(const std::string& app_id, const std::string& environment, Erase erase) {
  if (app_id.empty()) return refuse("Which app? This one has no id.");
  // The worker would read either as an option.
  if (app_id.starts_with("--") || environment.starts_with("--")) return refuse("That isn't an app this machine knows.");

  Words words{"forget", "--app", app_id};
  if (!environment.empty()) words.insert(words.end(), {"--environment", environment});
  if (erase == Erase::yes) words.emplace_back("--erase");
  return words;
}

Task<Result<>> stand_down_pairing(Worker& worker, std::string app_id, std::optional<std::string> environment,
                                  Erase erase) {
  const auto words = forget_words(trimmed(app_id), trimmed(environment.value_or("")), erase);
  if (!words) co_return refuse(words.error());
  // The running worker is left alone until this command has succeeded and its answer has been
  // read.
  const auto run = co_await worker.runner.run_to_success(*words, "stand that pairing down",
                                                         "The worker refused to stand that pairing down.");
  if (!run) co_return refuse(run.error());
  const auto answer = read_json<ForgetAnswer>(first_json_line(run->output).value_or(Json()));
  if (!answer) co_return refuse("The worker did not say what happened to that pairing.");

  // At zero the worker is stopped. With pairings left and no pause, the result is that of
  // `start_worker`, and the probe below is skipped. With pairings left and a pause, the pause
  // holds and just the status is refreshed.
  if (answer->remaining == 0) co_await stop_worker(worker);
  else if (!worker.state.status.paused) co_return co_await start_worker(worker);
  co_await probe_and_publish(worker);
  co_return Result<>{};
}

}  // namespace

bool is_broker_address(std::string_view text) {
  const auto address = parse_url(text);
  return address && address->scheme == "https";
}

bool is_pairing_nonce(std::string_view text) { return text.size() == 43 && is_alphanumeric_or(text, "-_"); }

Task<> describe_link_app(Worker& worker, LinkRequest request) {
  if (const auto run = co_await worker.runner.run({"describe", "--broker", request.url}, "describe that app"))
    if (auto answer = first_json_line(run->output); answer && answer->contains("app"))
      request.identity = std::move(*answer);
  worker.events.emit("korvi-link", request);
}

Task<Result<>> pair(Worker& worker, std::string broker, std::optional<std::string> nonce) {
  if (trim(broker).empty()) co_return refuse("Paste the connect link from the app you are connecting.");
  // Only what a connect link may hold reaches the worker's command line, where anything else could pass for an option.
  if (!is_broker_address(broker)) co_return refuse("That connect link doesn't lead to a secure address.");
  if (nonce && !is_pairing_nonce(*nonce))
    co_return refuse("That connect link isn't whole. Copy it again from the app.");
  co_return co_await start_worker(worker, PairingRun{std::move(broker), std::move(nonce)});
}

// A decline that cannot be delivered is dropped: the app's request ends unanswered.
Task<> decline_pairing(Worker& worker, std::string broker, std::string nonce) {
  // Trimmed before the checks, so that the text checked is exactly the text sent.
  broker = trimmed(broker);
  nonce = trimmed(nonce);
  if (!is_broker_address(broker) || !is_pairing_nonce(nonce)) co_return;
  (void)co_await worker.runner.run({"decline", "--broker", broker, "--pair-nonce", nonce}, "decline");
}

Task<Status> refresh(Worker& worker) {
  // When the probe cannot run, the caller still gets a snapshot, of the status as it stands.
  co_await probe_worker(worker);
  co_return worker.snapshot_status();
}

Task<Result<>> reconnect(Worker& worker) { return start_worker(worker); }

// Paused from the first moment, so that nothing that comes during the probe takes the machine for a serving one.
Task<> pause(Worker& worker) {
  co_await stop_worker(worker, Paused::yes);
  co_await probe_and_publish(worker);
}

Task<Result<>> disconnect(Worker& worker) {
  // Stopped first, so that the worker is not running while its pairing is cleared.
  co_await stop_worker(worker);
  const auto reset = co_await worker.runner.run({"--reset"}, "reset");
  const auto tokens = home_dir() / "worker.json";
  // When the reset could not run or ended badly, the file is blanked here instead. Without a file
  // there is nothing to blank. If the write fails too, the command ends before the probe.
  if (!(reset && reset->status.success()) && path_exists(tokens)) {
    if (const auto blanked = write_file(tokens, "{}"); !blanked)
      co_return refuse("could not clear the pairing: {}", blanked.error().message());
    ::chmod(tokens.c_str(), 0600);
  }
  co_await probe_and_publish(worker);
  co_return Result<>{};
}

Task<Result<>> unpair_app(Worker& worker, std::string app_id, std::optional<std::string> environment) {
  return stand_down_pairing(worker, std::move(app_id), std::move(environment), Erase::no);
}

// Takes the same path as `unpair_app`, with --erase added to the worker's command.
Task<Result<>> forget_app(Worker& worker, std::string app_id, std::optional<std::string> environment) {
  return stand_down_pairing(worker, std::move(app_id), std::move(environment), Erase::yes);
}

Result<> stop_run(const std::string& run) {
  // The id becomes a file name, so slashes and dots are refused: "../x" would land outside the
  // folder.
  if (run.empty() || !is_alphanumeric_or(run, "-_")) return refuse("That isn't a run.");
  const auto folder = home_dir() / "stop";
  auto marked = create_folder(folder);
  // The file stays empty, since its name alone carries the run. A failure of either step ends up
  // in `marked`, so one check covers both.
  if (marked) marked = write_file(folder / run, "");
  if (!marked) return refuse("Couldn't stop it: {}", marked.error().message());
  return {};
}

Result<> dev_reset() { return refuse("Not in a release build."); }

// Shares the refusal, so that both commands answer alike.
Result<> dev_restore() { return dev_reset(); }

bool dev_can_restore() { return false; }

}  // namespace korvi
