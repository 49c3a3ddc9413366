// The panel's commands on one AI tool. Each answers once a terminal is open: the person finishes the work there.
#pragma once

#include "ai_tools/command_lines.hpp"
#include "worker/worker.hpp"

namespace korvi {

// For the task thread only.
class AiTools {
 public:
  AiTools(Worker& worker, const InstallScripts& install_scripts) : worker_(worker), install_scripts_(install_scripts) {}

  // A tool that is too old to be used is updated instead, where it can be.
  Task<Result<>> sign_in(std::string runtime);
  Task<Result<>> sign_out(std::string runtime);
  Task<Result<>> ask(std::string runtime);
  Task<Result<>> install_cli(std::string runtime);

  // Ends the sign-in that the worker is running, if there is one. Nothing follows from it any more.
  void abort_ai_signin();

 private:
  std::optional<std::string> command_of(const std::string& runtime, CliKind kind) const;
  Task<Result<>> open_or_refuse(std::optional<std::string> command, std::string refusal);
  Result<> start_ai_signin(const std::string& runtime, std::optional<std::string> fallback);
  Task<> watch_ai_signin(std::shared_ptr<Child> child, std::optional<std::string> fallback);

  Worker& worker_;
  const InstallScripts& install_scripts_;
  std::shared_ptr<Child> ai_signin_;  // the newest
};

// Opens nothing: the panel shows the refusal as a hint.
Result<> open_chrome_debugging();

// This platform does not look into the browser's profile.
bool browser_extension_installed(const std::vector<std::string>& ids);

}  // namespace korvi
