#include "base/process.hpp"

#include <fcntl.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>

#include <boost/asio/experimental/awaitable_operators.hpp>
#include <csignal>
#include <cstring>

#include "base/descriptor.hpp"
#include "base/files.hpp"
#include "base/text.hpp"

namespace korvi {
namespace {

// posix_spawnp would search our own PATH, which inside an AppImage is not the child's.
SystemResult<std::string> find_program(const std::string& program, const std::vector<std::string>& environment) {
  if (program.contains('/')) return program;
  std::string_view search = "/usr/local/bin:/usr/bin:/bin";
  for (const std::string_view entry : environment)
    if (entry.starts_with("PATH=")) search = entry.substr(5);

  for (const auto folder : split(search, ':')) {
    const auto candidate = fs::path(folder) / program;
    std::error_code ignored;
    if (!folder.empty() && fs::is_regular_file(candidate, ignored) && ::access(candidate.c_str(), X_OK) == 0)
      return candidate.string();
  }
  return system_failure(ENOENT);
}

std::vector<char*> c_strings(std::vector<std::string>& texts) {
  std::vector<char*> pointers(texts.size() + 1);
  std::ranges::transform(texts, pointers.begin(), [](auto& text) { return text.data(); });
  return pointers;
}

class Launcher {
 public:
  Launcher() {
    posix_spawn_file_actions_init(&actions_);
    posix_spawnattr_init(&attributes_);
  }
  Launcher(const Launcher&) = delete;
  Launcher& operator=(const Launcher&) = delete;
  ~Launcher() {
    posix_spawnattr_destroy(&attributes_);
    posix_spawn_file_actions_destroy(&actions_);
  }

  SystemResult<> connect(int number, Stream stream, Pipe& our_end) {
    if (stream == Stream::null) posix_spawn_file_actions_addopen(&actions_, number, "/dev/null", O_RDWR, 0);
    if (stream != Stream::pipe) return {};

    std::array<int, 2> ends{};
    if (::pipe2(ends.data(), O_CLOEXEC) != 0) return system_failure();
    if (number == STDIN_FILENO) std::swap(ends[0], ends[1]);
    our_end.assign(ends[0]);
    child_ends_.emplace_back(ends[1]);
    posix_spawn_file_actions_adddup2(&actions_, ends[1], number);
    return {};
  }

  SystemResult<pid_t> launch(const Command& command) {
    auto words = command.arguments;
    words.insert(words.begin(), command.program);
    // The child would silently get a shorter argument than the one that was checked.
    if (std::ranges::any_of(words, [](const auto& word) { return word.contains('\0'); })) return system_failure(EINVAL);

    auto environment = edited_environment(command.environment);
    const auto path = find_program(command.program, environment);
    if (!path) return std::unexpected(path.error());

    posix_spawn_file_actions_addclosefrom_np(&actions_, STDERR_FILENO + 1);
    sigset_t signals;
    sigemptyset(&signals);
    posix_spawnattr_setsigmask(&attributes_, &signals);
    sigfillset(&signals);
    posix_spawnattr_setsigdefault(&attributes_, &signals);
    const int session = command.session == Session::own ? POSIX_SPAWN_SETSID : 0;
    posix_spawnattr_setflags(&attributes_,
                             static_cast<short>(POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF | session));

    pid_t id = 0;
    const int error = posix_spawn(&id, path->c_str(), &actions_, &attributes_, c_strings(words).data(),
                                  c_strings(environment).data());
    if (error != 0) return system_failure(error);
    return id;
  }

 private:
  posix_spawn_file_actions_t actions_{};
  posix_spawnattr_t attributes_{};
  std::vector<Descriptor> child_ends_;
};

ExitStatus reap(pid_t id) {
  int status = 0;
  while (::waitpid(id, &status, 0) < 0)
    if (errno != EINTR) return {};
  if (WIFSIGNALED(status)) return {.signal = WTERMSIG(status)};
  return {.code = WEXITSTATUS(status)};
}

}  // namespace

struct Child::State {
  pid_t id;
  Latch ended;
  ExitStatus status;

  // A process descriptor leaves SIGCHLD to GLib, which watches the web view's processes with it.
  static Task<> watch(std::shared_ptr<State> state, Pipe process) {
    co_await process.async_wait(Pipe::wait_read, asio::use_awaitable);
    state->status = reap(state->id);
    state->ended.open();
  }

  static Task<ExitStatus> wait(std::shared_ptr<State> state) {
    co_await state->ended.wait();
    co_return state->status;
  }
};

Command build_command(std::string program, std::vector<std::string> arguments) {
  return {.program = std::move(program), .arguments = std::move(arguments), .environment = clean_child_env()};
}

std::string ExitStatus::describe() const {
  if (code) return fmt::format("exit status: {}", *code);
  if (!signal) return "exit status unknown";
  const char* name = ::sigabbrev_np(*signal);
  return name != nullptr ? fmt::format("signal: {} (SIG{})", *signal, name) : fmt::format("signal: {}", *signal);
}

Child::Child(const Executor& executor, OnDrop on_drop)
    : input(executor), output(executor), errors(executor), on_drop_(on_drop) {}

SystemResult<Child> Child::start(const Executor& executor, const Command& command) {
  Child child(executor, command.on_drop);
  Launcher launcher;
  for (const auto& connected : {launcher.connect(STDIN_FILENO, command.input, child.input),
                                launcher.connect(STDOUT_FILENO, command.output, child.output),
                                launcher.connect(STDERR_FILENO, command.errors, child.errors)})
    if (!connected) return std::unexpected(connected.error());

  const auto id = launcher.launch(command);
  if (!id) return std::unexpected(id.error());
  const auto process = static_cast<int>(::syscall(SYS_pidfd_open, *id, 0));
  if (process < 0) {
    const auto failure = system_failure();
    ::kill(*id, SIGKILL);
    reap(*id);
    return failure;
  }
  child.state_ = std::make_shared<State>(*id, Latch(executor));
  spawn(executor, State::watch(child.state_, Pipe(executor, process)));
  return child;
}

Child& Child::operator=(Child&& other) noexcept {
  drop();
  input = std::move(other.input);
  output = std::move(other.output);
  errors = std::move(other.errors);
  state_ = std::move(other.state_);
  on_drop_ = other.on_drop_;
  return *this;
}

Child::~Child() { drop(); }

void Child::drop() const {
  if (state_ && on_drop_ == OnDrop::kill) send(SIGKILL);
}

pid_t Child::id() const { return state_->id; }

bool Child::has_ended() const { return state_->ended.is_open(); }

void Child::send(int signal) const {
  if (!has_ended()) ::kill(state_->id, signal);
}

Task<ExitStatus> Child::wait() const { return State::wait(state_); }

Task<SystemResult<Output>> run_command(Command command) {
  using namespace asio::experimental::awaitable_operators;
  command.input = Stream::null;
  command.output = command.errors = Stream::pipe;
  auto child = Child::start(co_await asio::this_coro::executor, command);
  if (!child) co_return std::unexpected(child.error());

  const auto [output, errors] = co_await (read_all(child->output) && read_all(child->errors));
  if (!output || !errors) co_return std::unexpected(output ? errors.error() : output.error());
  const auto status = co_await child->wait();
  co_return Output{status, decode_utf8(*output), decode_utf8(*errors)};
}

SystemResult<Output> StdCommand::run() const {
  asio::io_context loop;
  return run_to_end(loop, run_command(command));
}

StdCommand build_std_command(std::string program, std::vector<std::string> arguments) {
  return {build_command(std::move(program), std::move(arguments))};
}

}  // namespace korvi
