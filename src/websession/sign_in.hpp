// Signing in to the service. The worker does the talking: its lines go to the panel, and the panel's answers to it.
#pragma once

#include "shell/main_window.hpp"
#include "worker/worker.hpp"

namespace korvi {

// For the task thread only.
class SignIn {
 public:
  SignIn(Worker& worker, MainWindow& window) : worker_(worker), window_(window) {}

  // Replaces a sign-in that is running. Unless `here`, the window waits beside the browser.
  Result<> sign_in_korvi(std::optional<bool> here);
  Task<Result<>> sign_in_answer(Json line);
  void cancel_sign_in();

  // When the program ends.
  Task<> shut_down();

 private:
  struct Attempt;

  Task<> watch_sign_in(std::shared_ptr<Attempt> attempt);
  Task<bool> forward_lines(std::shared_ptr<Attempt> attempt);

  Worker& worker_;
  MainWindow& window_;
  std::shared_ptr<Attempt> current_;
  std::vector<std::shared_ptr<Attempt>> running_;  // with those that were cancelled and have not ended yet
};

Task<Result<Status>> sign_out_korvi(Worker& worker);

// This platform has no web sign-in of its own: "unsupported" tells the panel to use the browser.
Result<> web_sign_in(const std::string& url);

}  // namespace korvi
