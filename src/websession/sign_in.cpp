/*
 * Runs the worker's sign-in command as a child process, passes its JSON lines to the panel as
 * events, and sends the panel's answers back through the child's input. Each start makes an
 * attempt that one watching task follows to the child's exit. At most one attempt is current; a
 * cancelled one stays in the running list until its task has seen it end, so a newer attempt can
 * overlap it.
 */
#include "websession/sign_in.hpp"

#include <csignal>
#include <deque>

#include "base/text.hpp"
#include "base/url.hpp"
#include "worker/probe.hpp"

namespace korvi {
namespace {

constexpr std::string_view sign_in_event = "korvi://signin";

// The most telling of the last lines of the error output, or the empty text.
Task<std::string> read_sign_in_output(Pipe errors) {
  LineReader reader(std::move(errors));
  std::deque<std::string> kept;
  while (const auto line = co_await reader.next()) {
    kept.push_back(decode_utf8(*line));
    // Only the last 50 lines are held: the 51st pushes out the first, so a talkative child cannot
    // grow the queue.
    if (kept.size() > 50) kept.pop_front();
  }
  co_return pick_error_line(fmt::to_string(fmt::join(kept, "\n"))).value_or("");
}

// Our own sentences are refusals, so that the panel's tables know them.
std::string failure_sentence(std::string_view note, const ExitStatus& status) {
  // What the worker wrote wins; the exit status only chooses between the fallback sentences.
  if (!note.empty()) return std::string(trim(strip_prefixes(note, "[korvi]")));
  if (status.success()) return refuse("The sign-in ended before anybody approved it.").error();
  return refuse("Couldn't reach Korvi to sign in.").error();
}

}  // namespace

struct SignIn::Attempt {
  Child child;
  bool pinned = false;
  bool cancelled = false;
  AsyncMutex writing;
};

Result<> SignIn::sign_in_korvi(std::optional<bool> here) {
  cancel_sign_in();
  const auto files = worker_.runner.resolve_worker_runtime();
  if (!files) return refuse(files.error());

  auto command = worker_command(*files, {"signin", "--no-browser"});
  command.input = command.output = command.errors = Stream::pipe;
  command.on_drop = OnDrop::kill;
  auto child = Child::start(worker_.tasks.executor(), command);
  if (!child) return refuse("could not start the sign-in: {}", child.error().message());

  // The list and the current slot share the attempt, so a cancel can empty the slot while the
  // child is still being waited for. An absent `here` pins the window just as false does.
  current_ = running_.emplace_back(std::make_shared<Attempt>(std::move(*child), here != true));
  if (current_->pinned) window_.pin_main_window(Pin::on);
  worker_.tasks.spawn(watch_sign_in(current_));
  return {};
}

Task<Result<>> SignIn::sign_in_answer(Json line) {
  if (!json_member(line, "email").is_string() && !json_member(line, "proof").is_string())
    co_return refuse("Nothing to answer with.");
  if (const auto attempt = current_) {
    // The local pointer keeps the attempt alive if a cancel comes during the wait, and the lock
    // keeps two answers from mixing in the pipe.
    const auto turn = co_await attempt->writing.lock();
    if (co_await write_all(attempt->child.input, write_json(line) + '\n')) co_return Result<>{};
  }
  co_return refuse("That sign-in ran out. Start another one.");
}

void SignIn::cancel_sign_in() {
  const auto attempt = std::exchange(current_, nullptr);
  if (!attempt) return;
  // From here on, the child's remaining lines and its failure are kept from the panel.
  attempt->cancelled = true;
  attempt->child.input.close();
  attempt->child.send(SIGTERM);
}

Task<> SignIn::shut_down() {
  cancel_sign_in();
  // The loop goes over a copy, because the watching tasks erase from the list while this one
  // waits.
  for (const auto& attempt : auto(running_)) {
    attempt->child.send(SIGKILL);
    co_await attempt->child.wait();
  }
}

// True when the worker said that the machine is signed in.
Task<bool> SignIn::forward_lines(std::shared_ptr<Attempt> attempt) {
  LineReader reader(std::move(attempt->child.output));
  bool signed_in = false;
  while (const auto line = co_await reader.next()) {
    const auto event = parse_json(trim(decode_utf8(*line)));
    if (!event || attempt->cancelled) continue;
    if (json_member(*event, "signedIn") == true) {
      signed_in = true;
      window_.show_main_window();
    }
    worker_.events.emit(sign_in_event, *event);
  }
  co_return signed_in;
}

Task<> SignIn::watch_sign_in(std::shared_ptr<Attempt> attempt) {
  using namespace asio::experimental::awaitable_operators;
  // Both pipes are drained together: a child blocked on a full error pipe could not finish its
  // output.
  const auto [signed_in, note] =
      co_await (forward_lines(attempt) && read_sign_in_output(std::move(attempt->child.errors)));
  const auto status = co_await attempt->child.wait();
  if (!signed_in && !attempt->cancelled && status.signal != SIGTERM)
    worker_.events.emit(sign_in_event, Json{{"error", failure_sentence(note, status)}});

  // A newer sign-in keeps its slot and its pin, and the panel must not take it for ended.
  std::erase(running_, attempt);
  if (current_ == attempt) current_.reset();
  // When an attempt with `here` true has replaced a pinned one, the pin is released here, as the
  // older one ends.
  if (attempt->pinned && !(current_ && current_->pinned)) window_.pin_main_window(Pin::off);
  co_await probe_worker(worker_);
  // Looked at after the probe, during which a new sign-in may have begun.
  if (!current_) worker_.events.emit(sign_in_event, Json{{"done", true}});
}

Task<Result<Status>> sign_out_korvi(Worker& worker) {
  const auto run = co_await worker.runner.run_to_success({"signout"}, "sign out", "The worker refused to sign out.");
  if (!run) co_return refuse(run.error());
  // Set at once: the probe runs in the background, and the snapshot returned below would otherwise
  // still show the owner signed in.
  if (auto& owner = worker.state.status.owner) owner->signed_in = false;
  worker.tasks.spawn(probe_worker(worker));
  co_return worker.snapshot_status();
}

Result<> web_sign_in(const std::string& url) {
  const auto link = parse_url(trim(url));
  if (!link) return refuse("That is not a link.");
  return refuse(link->scheme == "https" ? "unsupported" : "Only https sign-ins are opened from here.");
}

}  // namespace korvi
