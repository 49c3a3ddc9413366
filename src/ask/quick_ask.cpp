/*
 * Runs one worker process for each question and passes its answer lines on as events. `quick_ask`
 * starts the child and enters it in the table, the question is written to its input, and a spawned
 * reader then emits events until the answer ends, the output ends or the ask is stopped. A stop
 * only opens a latch that the sender and the reader watch; it is `close_ask` that takes an ask out
 * of the table, once the child has exited. The table has no lock, so `quick_ask_stop` posts its
 * work to the task executor.
 */
#include "ask/quick_ask.hpp"

#include <csignal>

#include "base/stop.hpp"
#include "base/text.hpp"

namespace korvi {
namespace {

constexpr std::string_view ask_event = "korvi://ask";
constexpr std::size_t longest_id = 64;

// For the worker to end its AI tool, once its input is closed.
constexpr auto grace = 2s;

struct AskRequest {
  std::optional<std::string> model;
  std::optional<std::string> runtime;
  std::vector<AskTurn> turns;

  static constexpr auto fields =
      std::tuple{optional("model", &AskRequest::model), optional("runtime", &AskRequest::runtime),
                 required("turns", &AskRequest::turns)};
};

enum class AnswerType { text, done, error };

// In the order of the enumerators, so a new one needs its word at the same place.
constexpr auto words_of(AnswerType) { return std::to_array<std::string_view>({"text", "done", "error"}); }

struct AskEvent {
  std::string id;
  AnswerType type;
  std::optional<std::string> text;
  std::optional<std::string> message;

  static constexpr auto fields = std::tuple{required("id", &AskEvent::id), required("type", &AskEvent::type),
                                            optional("text", &AskEvent::text), optional("message", &AskEvent::message)};
};

// Nothing for a line that is no part of the answer.
std::optional<AskEvent> read_answer_line(const std::string& id, std::string_view line) {
  const auto value = parse_json(line).value_or(Json());
  const auto type = read_json<AnswerType>(json_member(value, "type"));
  if (!type) return std::nullopt;
  const auto text_under = [&](std::string_view key) {
    // A text of the wrong type counts as absent, and the line still stands.
    return read_json<std::optional<std::string>>(json_member(value, key)).value_or(std::nullopt);
  };
  return AskEvent{id, *type, text_under("text"), text_under("message")};
}

}  // namespace

struct QuickAsks::Ask {
  std::string id;
  Child child;
  Latch stop;
  Latch closed;
};

// No coroutine on purpose: the ask is in the table before this returns, so the very next stop finds it.
Task<Result<>> QuickAsks::quick_ask(std::string id, std::optional<std::string> runtime,
                                    std::optional<std::string> model, std::vector<AskTurn> turns) {
  const AskRequest request{std::move(model), std::move(runtime), std::move(turns)};
  return send_question(start_ask(std::move(id)), write_json(request) + '\n');
}

void QuickAsks::quick_ask_stop(std::string id) {
  asio::post(tasks_.executor(), [this, id = std::move(id)] { stop_ask(id); });
}

Task<> QuickAsks::shut_down() {
  // A copy, since `close_ask` erases from the table while this waits. All stops are opened before
  // the first wait, so the grace periods run side by side: three stubborn workers take about 2
  // seconds, not 6.
  const auto asks = running_asks_;
  for (const auto& ask : asks) ask->stop.open();
  for (const auto& ask : asks) co_await ask->closed.wait();
}

Result<std::shared_ptr<QuickAsks::Ask>> QuickAsks::start_ask(std::string id) {
  if (id.empty() || id.size() > longest_id || !is_alphanumeric_or(id, "")) return refuse("That ask has no name.");
  const auto files = runner_.resolve_worker_runtime();
  if (!files) return refuse(files.error());

  auto command = worker_command(*files, {"ask"});
  command.input = command.output = Stream::pipe;
  command.errors = Stream::null;
  command.on_drop = OnDrop::kill;
  const auto executor = tasks_.executor();
  auto child = Child::start(executor, command);
  if (!child) return refuse("Couldn't start the AI: {}", child.error().message());

  // Only after the child has started, so a failed start leaves the earlier ask running, and before
  // the new one is added, which would otherwise be stopped as well.
  stop_ask(id);
  return running_asks_.emplace_back(
      std::make_shared<Ask>(std::move(id), std::move(*child), Latch(executor), Latch(executor)));
}

Task<Result<>> QuickAsks::send_question(Result<std::shared_ptr<Ask>> started, std::string line) {
  if (!started) co_return refuse(started.error());
  const auto& ask = *started;
  const auto sent = co_await unless_stopped(ask->stop, write_all(ask->child.input, std::move(line)));
  // `sent` is empty when the stop came first. That is no failure: the reader below is spawned all
  // the same, finds the stop and closes the ask.
  if (sent && !*sent) {
    ask->child.send(SIGKILL);
    co_await close_ask(ask);
    co_return refuse("Couldn't send the question: {}", sent->error().message());
  }
  tasks_.spawn(read_ask_answers(ask));
  co_return Result<>{};
}

Task<> QuickAsks::read_ask_answers(std::shared_ptr<Ask> ask) {
  LineReader reader(std::move(ask->child.output));
  bool ended = false;
  while (!ended) {
    // A stop and the end of the output both come out as no line.
    const auto line = (co_await unless_stopped(ask->stop, reader.next())).value_or(std::nullopt);
    if (!line || !is_utf8(*line)) break;
    if (const auto event = read_answer_line(ask->id, *line)) {
      events_.emit(ask_event, *event);
      ended = event->type != AnswerType::text;
    }
  }
  co_await close_ask(ask);
  // Tells the panel of an answer that broke off without "done" or "error". `close_ask` goes first,
  // so a stop during the grace period still holds this event back.
  if (!ended && !ask->stop.is_open()) events_.emit(ask_event, AskEvent{ask->id, AnswerType::error});
}

// Closing the input is the worker's sign to end; it is killed only when the grace period runs out.
Task<> QuickAsks::close_ask(std::shared_ptr<Ask> ask) {
  ask->child.input.close();
  if (!co_await within(clock_, grace, ask->child.wait())) {
    ask->child.send(SIGKILL);
    co_await ask->child.wait();
  }
  // By pointer, because another ask may have the same id. The `ask` parameter keeps the object
  // alive for the next line.
  std::erase(running_asks_, ask);
  ask->closed.open();
}

void QuickAsks::stop_ask(const std::string& id) {
  for (const auto& ask : running_asks_)
    if (ask->id == id) ask->stop.open();
}

}  // namespace korvi
