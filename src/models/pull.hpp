// Downloading a model into a local runtime, one at a time, with its progress as events.
#pragma once

#include "worker/worker.hpp"

namespace korvi {

// For the task thread only, but for `cancel_pull`.
class ModelPulls {
 public:
  explicit ModelPulls(Worker& worker) : worker_(worker) {}

  // Answers once the download has started, and stops the one before it.
  Result<> pull_model(const std::string& runtime, const std::string& model);

  // From any thread.
  void cancel_pull();

  // Stops the download, and waits until its curl has gone.
  Task<> shut_down();

 private:
  struct Pull;

  // Gives what was stopped, if anything.
  std::shared_ptr<Pull> stop_pull();
  Task<> pull_progress(std::shared_ptr<Pull> pull);
  Task<Result<>> follow_download(std::shared_ptr<Pull> pull);

  Worker& worker_;
  std::weak_ptr<Pull> pull_slot_;
};

}  // namespace korvi
