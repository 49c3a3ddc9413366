/*
 * Asks for a file or folder by running zenity and reading the path that it prints. `open` keeps
 * the child in `showing_` while the dialog is up, which is where `close_all` finds it, and then
 * turns exit status and output into a path, a cancellation or a refusal.
 */
#include "shell/zenity_dialog.hpp"

#include <csignal>

namespace korvi {
namespace {

// zenity's exit status when the person cancels or closes the dialog.
constexpr int cancelled = 1;

Command zenity_command(const DialogRequest& request) {
  auto command = build_command("zenity", {"--file-selection", "--title=" + request.title});
  if (request.kind == DialogRequest::Kind::folder) command.arguments.emplace_back("--directory");
  if (request.filter) {
    // A filter named Images with png and jpg becomes --file-filter=Images | *.png *.jpg.
    auto& filter = command.arguments.emplace_back("--file-filter=" + request.filter->name + " |");
    for (const auto& extension : request.filter->extensions) filter += " *." + extension;
  }
  // It prints in the locale's character set, which under LANG=C would turn "café" into "caf?".
  command.environment.push_back({"CHARSET", "UTF-8"});
  command.input = command.errors = Stream::null;
  command.output = Stream::pipe;
  return command;
}

}  // namespace

Task<DialogOutcome> ZenityDialog::open(DialogRequest request) {
  auto started = Child::start(co_await asio::this_coro::executor, zenity_command(request));
  if (!started) co_return refuse("zenity did not start: {}", started.error().message());

  // A list keeps this iterator valid while other dialogs come and go during the waits below.
  const auto child = showing_.insert(showing_.end(), std::move(*started));
  // Read to the end before waiting: a child blocked on a full pipe would never exit.
  auto path = co_await read_all(child->output);
  const auto status = co_await child->wait();
  showing_.erase(child);

  if (status.code == cancelled) co_return std::nullopt;
  if (!status.success()) co_return refuse("zenity failed: {}", status.describe());
  if (!path || !path->starts_with('/')) co_return refuse("zenity gave no path");
  // Any white space before that one line end belongs to the name.
  if (path->ends_with('\n')) path->pop_back();
  co_return std::move(*path);
}

void ZenityDialog::close_all() const {
  for (const auto& child : showing_) child.send(SIGTERM);
}

}  // namespace korvi
