/*
 * Turns each request on an AI tool into a shell command line and opens it in a terminal, or
 * answers with a refusal when there is no such command. Sign-in has two more paths: an outdated
 * tool is sent to its update, and mistral-vibe signs in through a child process of the worker,
 * whose output a background task reads. Starting, watching and aborting that child share
 * `ai_signin_`, and the watcher compares its own child with it to learn whether its result still
 * counts. Program paths and the outdated mark come from the status that the worker holds.
 */
#include "ai_tools/ai_tools.hpp"

#include <csignal>

#include "ai_tools/terminal.hpp"
#include "base/text.hpp"
#include "worker/probe.hpp"

namespace korvi {
namespace {

struct RuntimePaths {
  std::optional<std::string> bin;
  std::optional<std::string> via_app;
};

// The unusable tools are searched first, so a runtime in both lists gives the paths of its
// unusable entry. An unknown runtime gives two empty paths, and its command line then keeps the
// program's bare name.
RuntimePaths find_runtime_paths(const Status& status, const std::string& runtime) {
  if (const auto found = std::ranges::find(status.unusable, runtime, &Unusable::id); found != status.unusable.end())
    return {found->bin, found->via_app};
  if (const auto found = std::ranges::find(status.runtimes, runtime, &Runtime::id); found != status.runtimes.end())
    return {found->bin, found->via_app};
  return {};
}

bool needs_update(const Status& status, const std::string& runtime) {
  return std::ranges::any_of(status.unusable, [&](const auto& tool) { return tool.id == runtime && tool.update_to; });
}

std::string update_app_sentence(std::string_view runtime) {
  if (runtime == "claude-code") return "Update the Claude app, then come back.";
  if (runtime == "codex") return "Update the ChatGPT app, then come back.";
  return "There is no app to open for that one.";
}

enum class AiSignin { succeeded, refused, unavailable };

// The first line with a boolean "ok" decides. A worker that says nothing could not do it.
AiSignin read_ai_signin(const std::string& output) {
  const auto text = decode_utf8(output);
  for (const auto line : split(text, '\n')) {
    // A line that is no JSON becomes a null value and is passed over like one without "ok". So a
    // line `starting` followed by `{"ok":false,"unavailable":true}` reads as unavailable, and
    // `{"ok":false}` alone as refused.
    const auto answer = parse_json(trim(line)).value_or(Json());
    const auto& ok = json_member(answer, "ok");
    if (!ok.is_boolean()) continue;
    if (ok == true) return AiSignin::succeeded;
    return json_member(answer, "unavailable") == true ? AiSignin::unavailable : AiSignin::refused;
  }
  return AiSignin::unavailable;
}

}  // namespace

Task<Result<>> AiTools::sign_in(std::string runtime) {
  const bool outdated = needs_update(worker_.state.status, runtime);
  // An outdated tool that came with an app is refused, with a hint to update the app. One without
  // an update command falls through to its login: codex has none, so its login opens in the
  // terminal.
  if (outdated) {
    if (find_runtime_paths(worker_.state.status, runtime).via_app) co_return refuse(update_app_sentence(runtime));
    if (const auto update = command_of(runtime, CliKind::update))
      co_return co_await open_in_terminal(worker_.clock, *update);
  }
  const auto login = command_of(runtime, CliKind::login);
  if (runtime == "mistral-vibe" && !outdated) co_return start_ai_signin(runtime, login);
  co_return co_await open_or_refuse(login, "There is no sign-in command for that one.");
}

Task<Result<>> AiTools::sign_out(std::string runtime) {
  co_return co_await open_or_refuse(command_of(runtime, CliKind::logout), "There is no sign-out command for that one.");
}

Task<Result<>> AiTools::ask(std::string runtime) {
  co_return co_await open_or_refuse(command_of(runtime, CliKind::interactive), "That AI can't be asked from here yet.");
}

Task<Result<>> AiTools::install_cli(std::string runtime) {
  if (runtime == "ollama")
    co_return refuse("Installing Ollama from here isn't supported on this platform yet — ollama.com has the download.");
  co_return co_await open_or_refuse(install_command(runtime, install_scripts_),
                                    "There is no install command for that one.");
}

// The member is emptied before the kill, so when the watcher wakes on the closed output it finds
// another pointer and neither probes nor opens the fallback.
void AiTools::abort_ai_signin() {
  const auto child = std::exchange(ai_signin_, nullptr);
  if (!child) return;
  child->send(SIGKILL);
  child->output.close();  // a browser that it opened may hold the other end
}

std::optional<std::string> AiTools::command_of(const std::string& runtime, CliKind kind) const {
  return cli_command(runtime, kind, find_runtime_paths(worker_.state.status, runtime).bin);
}

Task<Result<>> AiTools::open_or_refuse(std::optional<std::string> command, std::string refusal) {
  if (!command) co_return refuse(std::move(refusal));
  co_return co_await open_in_terminal(worker_.clock, std::move(*command));
}

// Answers as soon as the child has started, not when the person has signed in. `fallback` is the
// login command line that the watcher opens if the worker turns out to be unable to do it.
Result<> AiTools::start_ai_signin(const std::string& runtime, std::optional<std::string> fallback) {
  const auto files = worker_.runner.resolve_worker_runtime();
  if (!files) return refuse(files.error());

  auto command = worker_command(*files, {"ai-signin", "--runtime", runtime});
  command.input = command.errors = Stream::null;
  command.output = Stream::pipe;
  command.on_drop = OnDrop::kill;
  auto child = Child::start(worker_.tasks.executor(), command);
  if (!child) return refuse("Couldn't start the sign-in: {}", child.error().message());

  // The earlier sign-in ends after the new child has started, so a failed start leaves it running.
  abort_ai_signin();
  ai_signin_ = std::make_shared<Child>(std::move(*child));
  worker_.tasks.spawn(watch_ai_signin(ai_signin_, std::move(fallback)));
  return {};
}

// Holds its own share of the child, which keeps it alive across the waits even after an abort has
// emptied the member.
Task<> AiTools::watch_ai_signin(std::shared_ptr<Child> child, std::optional<std::string> fallback) {
  // Reading comes before waiting: a child that fills the pipe would block on its write and never
  // exit.
  const auto output = co_await read_all(child->output);
  co_await child->wait();
  // After an abort or a newer sign-in this result is void, and resetting the member here would
  // drop the newer child.
  if (child != ai_signin_) co_return;
  ai_signin_.reset();

  // A failed read counts as empty output, thus as unavailable. A refused sign-in ends here without
  // a terminal.
  const auto outcome = read_ai_signin(output.value_or(""));
  if (outcome == AiSignin::succeeded) co_await probe_worker(worker_);
  if (outcome == AiSignin::unavailable && fallback) (void)co_await open_in_terminal(worker_.clock, *fallback);
}

Result<> open_chrome_debugging() { return refuse("Open chrome://inspect/#remote-debugging in Chrome to turn it on."); }

bool browser_extension_installed(const std::vector<std::string>& /*ids*/) { return false; }

}  // namespace korvi
