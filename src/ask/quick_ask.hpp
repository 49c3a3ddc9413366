// The quick ask: one worker child a question, whose lines reach the panel as events.
#pragma once

#include "base/clock.hpp"
#include "shell/events.hpp"
#include "worker/runner.hpp"

namespace korvi {

struct AskTurn {
  std::string role;
  std::string text;

  static constexpr bool positional = true;
  static constexpr auto fields = std::tuple{required("role", &AskTurn::role), required("text", &AskTurn::text)};
};

// For the task thread only, but for `quick_ask_stop`.
class QuickAsks {
 public:
  QuickAsks(WorkerRunner& runner, Events& events, Clock& clock, Tasks& tasks)
      : runner_(runner), events_(events), clock_(clock), tasks_(tasks) {}

  // Answers once the question is written. An ask that still runs under the id ends as if it had been stopped.
  Task<Result<>> quick_ask(std::string id, std::optional<std::string> runtime, std::optional<std::string> model,
                           std::vector<AskTurn> turns);

  // From any thread. The panel hears no more of that ask.
  void quick_ask_stop(std::string id);

  // Stops every ask, and waits until their workers have gone.
  Task<> shut_down();

 private:
  struct Ask;

  Result<std::shared_ptr<Ask>> start_ask(std::string id);
  Task<Result<>> send_question(Result<std::shared_ptr<Ask>> started, std::string line);
  Task<> read_ask_answers(std::shared_ptr<Ask> ask);
  Task<> close_ask(std::shared_ptr<Ask> ask);
  void stop_ask(const std::string& id);

  WorkerRunner& runner_;
  Events& events_;
  Clock& clock_;
  Tasks& tasks_;
  std::vector<std::shared_ptr<Ask>> running_asks_;  // each until its worker has gone, so an id may be here twice
};

}  // namespace korvi
