/*
 * Runs one worker process at a time and starts it again when it ends by itself. A start raises the
 * generation, kills the old process and spawns two readers for the new one; the reader of the
 * error output also notices its end, waits and starts anew. Lines from both pipes update the
 * shared status, which is then published. As starts and stops can come in during a wait, the
 * generation is compared again afterwards, and a task that finds a newer one gives up.
 */
#include "worker/supervision.hpp"

#include <csignal>

#include "base/log.hpp"
#include "base/text.hpp"
#include "worker/limits.hpp"
#include "worker/pid_file.hpp"
#include "worker/probe.hpp"

namespace korvi {
namespace {

void emit_pairing(const Worker& worker) { worker.events.emit("korvi://pairing", worker.state.pairing); }

Task<> probe_if_wanted(Worker& worker) {
  // The wish is cleared before the probe, so of the ready line and the timer only the first to
  // come probes.
  if (std::exchange(worker.state.reprobe_wanted, false)) co_await probe_worker(worker);
}

// In case the worker never says that it is ready.
Task<> reprobe_after_pairing(Worker& worker) {
  co_await worker.clock.sleep(60s);
  co_await probe_if_wanted(worker);
}

Task<> on_worker_line(Worker& worker, std::string line) {
  auto& state = worker.state;
  const auto news = apply_worker_line(state.status, state.pairing, line);
  if (news.pairing_moved) emit_pairing(worker);
  worker.publish();
  if (news.newly_paired) {
    // Set before the ready check below, so a line that brings both news probes at once.
    state.reprobe_wanted = true;
    worker.tasks.spawn(reprobe_after_pairing(worker));
  }
  if (news.ready) co_await probe_if_wanted(worker);
}

Task<> read_worker_output(Worker& worker, Pipe pipe, std::uint64_t generation) {
  LineReader reader(std::move(pipe));
  while (const auto bytes = co_await reader.next()) {
    auto line = decode_utf8(*bytes);
    write_error_line("\t[worker] " + line);
    // The lines of an overtaken worker are still read and logged, but no longer touch the status.
    if (worker.state.generation == generation) co_await on_worker_line(worker, std::move(line));
  }
}

std::uint64_t next_backoff_ms(std::uint64_t last, Duration uptime) {
  // Quick deaths in a row wait 1, 2, 4, 8, 16 and then 30 seconds, as 32 is over the limit. The
  // first doubles 0 and is lifted to 1. A minute of uptime starts the row again.
  return uptime < 60s ? std::clamp<std::uint64_t>(last * 2, 1'000, 30'000) : 1'000;
}

// The end of its error output is the end of the worker.
Task<> supervise(Worker& worker, Pipe errors, std::uint64_t generation) {
  auto& state = worker.state;
  const auto started = worker.clock.now();
  co_await read_worker_output(worker, std::move(errors), generation);
  // A stop or a new start also ends this pipe, and has raised the generation before killing.
  // Without this check each stop would be followed by a restart.
  if (state.generation != generation) co_return;

  state.status.running = false;
  state.backoff_ms = next_backoff_ms(state.backoff_ms, worker.clock.now() - started);
  worker.publish();
  co_await worker.clock.sleep(std::chrono::milliseconds(state.backoff_ms));
  // Somebody may have started or stopped the worker during the back-off.
  if (state.generation != generation) co_return;

  // No pairing is handed on, so a worker that dies while the machine is still unpaired is refused
  // here, and the refusal becomes the last line. After a successful start the new worker has a
  // supervisor of its own, and this one ends.
  if (const auto restarted = co_await start_worker(worker); !restarted) {
    state.status.last_line = "could not restart the worker: " + restarted.error();
    worker.publish();
  }
}

Task<> kill_worker(const WorkerState& state) {
  if (!state.worker) co_return;
  state.worker->send(SIGKILL);
  // Waiting makes sure the old process is gone before another takes its place.
  co_await state.worker->wait();
}

// A machine that pairs afresh does not inherit the record of an earlier pairing.
void set_old_audit_log_aside(const Clock& clock) {
  const auto home = home_dir();
  if (path_exists(home / "worker.json")) return;
  // A clock set before 1970 counts as 0, which keeps a minus sign out of the file name.
  const auto seconds = std::max(0s, std::chrono::floor<std::chrono::seconds>(clock.calendar_now().time_since_epoch()));
  const auto aside = home / fmt::format("audit.before-{}.log", seconds.count());
  std::error_code error;
  // A failed move, as when there is no log yet, does not hold up the pairing.
  fs::rename(home / "audit.log", aside, error);
  if (!error) log_line("an older audit log was moved to {}", aside.string());
}

Words words_for(const std::optional<PairingRun>& pairing) {
  if (!pairing) return {};
  Words words{"login", "--no-browser", "--broker", pairing->broker};
  if (pairing->nonce) words.insert(words.end(), {"--pair-nonce", *pairing->nonce});
  return words;
}

Task<Result<>> replace_worker(Worker& worker, std::optional<PairingRun> pairing, std::uint64_t generation) {
  auto& state = worker.state;
  co_await kill_worker(state);
  // Killing waited, and a newer start or stop now owns the state. Returning here also keeps this
  // start from announcing its pairing.
  if (state.generation != generation) co_return Result<>{};
  if (pairing) emit_pairing(worker);

  const auto files = worker.runner.resolve_worker_runtime();
  if (!files) co_return refuse(files.error());
  if (pairing) set_old_audit_log_aside(worker.clock);
  co_await kill_stale_worker(worker.clock);
  // From here on nothing waits, so nothing can overtake this start between the process and its record.
  if (state.generation != generation) co_return Result<>{};

  auto command = worker_command(*files, words_for(pairing));
  // Both pipes are needed: each is read for lines, and the end of the error output tells supervise
  // that the worker is gone.
  command.output = command.errors = Stream::pipe;
  command.on_drop = OnDrop::kill;
  auto child = Child::start(worker.tasks.executor(), command);
  if (!child) co_return refuse("could not start the worker: {}", child.error().message());

  write_pid_file(child->id());
  // The pipes are moved out to their readers before the child itself moves into the state.
  worker.tasks.spawn(read_worker_output(worker, std::move(child->output), generation));
  worker.tasks.spawn(supervise(worker, std::move(child->errors), generation));
  state.worker = std::move(*child);
  state.status.running = true;
  state.status.broker = pairing ? std::optional(pairing->broker) : std::nullopt;
  co_return Result<>{};
}

}  // namespace

Task<Result<>> start_worker(Worker& worker, std::optional<PairingRun> pairing) {
  auto& state = worker.state;
  auto& status = state.status;
  if (state.stopping) co_return Result<>{};
  // Refused before anything is touched, so a worker that is running goes on.
  if (!pairing && !status.paired)
    co_return refuse("This machine isn't paired with anything, so there is nothing to start.");

  state.pairing = {};
  state.reprobe_wanted = false;
  status.paused = status.running = status.connected = false;
  status.live_links.clear();
  mark_serving_links(status);

  // From here every earlier start is overtaken: if generation 3 is still waiting for a kill when
  // this one becomes 4, it finds 4 and returns without starting anything.
  auto started = co_await replace_worker(worker, std::move(pairing), ++state.generation);
  if (!started) worker.publish();
  co_return started;
}

Task<> stop_worker(Worker& worker, Paused paused) {
  auto& state = worker.state;
  // Raised before the kill, whose closed pipe would otherwise look to supervise like a crash.
  ++state.generation;
  state.pairing = {};
  // This forgets the pairing as well, so a start without one is refused until the status says
  // paired again.
  state.status = {.paused = paused == Paused::yes};
  remove_pid_file();
  co_await kill_worker(state);
}

Task<> start_worker_task(Worker& worker) {
  co_await kill_stale_worker(worker.clock);
  // The probe comes before the start, which is refused while the status does not say paired.
  co_await probe_worker(worker);
  // Spawned ahead of the return below, so the limits are watched whoever starts the worker.
  worker.tasks.spawn(watch_limits(worker));
  // The person has paired or paused while the probe ran.
  if (worker.state.generation != 0) co_return;
  if (const auto started = co_await start_worker(worker); !started)
    log_line("the worker did not start: {}", started.error());
}

Task<> shut_down_worker(Worker& worker) {
  // Set before the wait in stop_worker, so a start asked for meanwhile does nothing.
  worker.state.stopping = true;
  co_await stop_worker(worker);
}

}  // namespace korvi
