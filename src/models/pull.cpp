/*
 * Runs curl against a local runtime's pull address and turns the JSON lines it prints into
 * progress events. pull_model starts the process and hands it to a spawned task, which follows the
 * output, waits for curl to exit and then sends one last event with the outcome. The task owns the
 * download, and the slot in the class merely points at it, so a finished download leaves nothing
 * to stop.
 */
#include "models/pull.hpp"

#include <csignal>

#include "base/stop.hpp"
#include "base/text.hpp"

namespace korvi {
namespace {

constexpr std::string_view pull_event = "korvi://pull";

std::string pull_address(std::string_view endpoint) {
  for (const std::string_view tail : {"/", "/v1"})
    while (endpoint.ends_with(tail)) endpoint.remove_suffix(tail.size());
  return fmt::format("{}/api/pull", endpoint);
}

Json progress_event(const std::string& model, const Json& line) {
  // A count that is missing, negative or not a whole number is sent as null.
  const auto count_under = [&](std::string_view key) {
    const auto& count = json_member(line, key);
    return count.is_number_unsigned() ? count : Json();
  };
  return {{"model", model},
          {"status", read_json<std::string>(json_member(line, "status")).value_or("")},
          {"total", count_under("total")},
          {"completed", count_under("completed")},
          {"done", false}};
}

// A line reader ends alike at the end of its stream and after a failed read.
Task<bool> is_at_end(Pipe& pipe) {
  char byte = 0;
  // Reading once more tells the two apart: a closed stream reports eof again, a broken one another
  // error.
  const auto [error, count] = co_await pipe.async_read_some(asio::buffer(&byte, 1), with_error);
  co_return error == asio::error::eof;
}

}  // namespace

struct ModelPulls::Pull {
  std::string model;
  Child curl;
  Latch stop;
};

Result<> ModelPulls::pull_model(const std::string& runtime, const std::string& model) {
  if (!check_name(model)) return refuse("That isn't a model name.");
  const auto& runtimes = worker_.state.status.runtimes;
  const auto found = std::ranges::find(runtimes, runtime, &Runtime::id);
  if (found == runtimes.end() || !found->endpoint) return refuse("That runtime isn't on this machine.");

  const auto body = write_json(Json{{"model", model}});
  // The endpoint is the worker's word, and curl would as readily read a file or talk to another kind of server.
  auto command = build_command("curl", {"-sSN", "--proto", "=http,https", "--proto-redir", "=http,https", "-X", "POST",
                                        pull_address(*found->endpoint), "-d", body});
  // curl is run without --fail and without a time limit: the body of an error answer is still read
  // for its message, and a large model may take hours.
  command.input = command.errors = Stream::null;
  command.output = Stream::pipe;
  command.on_drop = OnDrop::kill;
  auto curl = Child::start(worker_.tasks.executor(), command);
  if (!curl) return refuse("Couldn't start the download: {}", curl.error().message());

  // The old download is stopped after the new curl has started, so a failed start leaves it
  // running.
  stop_pull();
  const auto pull = std::make_shared<Pull>(model, std::move(*curl), Latch(worker_.tasks.executor()));
  pull_slot_ = pull;
  worker_.tasks.spawn(pull_progress(pull));
  return {};
}

void ModelPulls::cancel_pull() {
  // The slot has no lock, so the work is handed to the task thread.
  asio::post(worker_.tasks.executor(), [this] { stop_pull(); });
}

Task<> ModelPulls::shut_down() {
  if (const auto pull = stop_pull()) co_await pull->curl.wait();
}

std::shared_ptr<ModelPulls::Pull> ModelPulls::stop_pull() {
  auto pull = std::exchange(pull_slot_, {}).lock();
  if (pull) {
    // The open latch is what lets follow_download answer "Stopped"; a killed curl alone would look
    // like a cut-off download.
    pull->stop.open();
    pull->curl.send(SIGKILL);
  }
  return pull;
}

Task<> ModelPulls::pull_progress(std::shared_ptr<Pull> pull) {
  const auto ended = co_await follow_download(pull);
  co_await pull->curl.wait();
  worker_.events.emit(pull_event,
                      Json{{"model", pull->model}, {"done", true}, {"error", ended ? Json() : Json(ended.error())}});
}

// Reports the progress. Our own sentences are refusals, so that the panel's tables know them.
Task<Result<>> ModelPulls::follow_download(std::shared_ptr<Pull> pull) {
  LineReader reader(std::move(pull->curl.output));
  bool has_answered = false;
  bool is_readable = true;
  // Both a stop and the end of the lines come out as an empty value and end the loop.
  while (const auto line = (co_await unless_stopped(pull->stop, reader.next())).value_or(std::nullopt)) {
    is_readable = is_utf8(*line);
    if (!is_readable) break;
    const auto value = parse_json(*line);
    if (!value) continue;
    if (const auto& error = json_member(*value, "error"); error.is_string()) co_return refuse(error.get<std::string>());
    has_answered = true;
    worker_.events.emit(pull_event, progress_event(pull->model, *value));
  }
  if (pull->stop.is_open()) co_return refuse("Stopped");

  is_readable = is_readable && co_await is_at_end(reader.pipe());
  // With nobody reading the pipe, curl could block on writing and the wait would not end. Since
  // this kill spoils the exit status, the two flags are tested before it.
  if (!is_readable || !has_answered) pull->curl.send(SIGKILL);
  const auto status = co_await pull->curl.wait();
  if (!is_readable) co_return refuse("Couldn't read the download.");
  if (!has_answered) co_return refuse("That runtime didn't answer.");
  // Tested again because the stop may come during the waits above. A download that had already
  // succeeded still counts as done.
  if (!status.success() && pull->stop.is_open()) co_return refuse("Stopped");
  if (!status.success()) co_return refuse("The download was cut off.");
  co_return Result<>{};
}

}  // namespace korvi
