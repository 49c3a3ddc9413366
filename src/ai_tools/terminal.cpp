#include "ai_tools/terminal.hpp"

#include <array>

#include "base/process.hpp"

namespace korvi {
namespace {

struct Terminal {
  std::string_view program;
  std::string_view word_before_shell;  // empty when it takes none
};

constexpr auto terminals = std::to_array<Terminal>({
    {"gnome-terminal", "--"},
    {"ptyxis", "--"},
    {"kgx", "--"},
    {"konsole", "-e"},
    {"xfce4-terminal", "-x"},
    {"x-terminal-emulator", "-e"},
    {"alacritty", "-e"},
    {"kitty", ""},
    {"foot", ""},
    {"xterm", "-e"},
});

// A terminal that cannot open its window gives up sooner than this.
constexpr auto watch_time = 2s;

std::vector<std::string> terminal_argv(std::string_view word_before_shell, const std::string& shell_line) {
  std::vector<std::string> arguments{"sh", "-c", shell_line};
  if (!word_before_shell.empty()) arguments.emplace(arguments.begin(), word_before_shell);
  return arguments;
}

}  // namespace

Task<Result<>> open_in_terminal(Clock& clock, std::string command) {
  const auto shell_line = command + R"(; exec "${SHELL:-sh}")";
  for (const auto& [program, word_before_shell] : terminals) {
    auto launch = build_command(std::string(program), terminal_argv(word_before_shell, shell_line));
    launch.session = Session::own;
    const auto child = Child::start(co_await asio::this_coro::executor, launch);
    if (!child) continue;
    // Some hand the window to a running server and end at once.
    const auto ended = co_await within(clock, watch_time, child->wait());
    const bool failed = ended && (ended->signal || ended->code.value_or(0) != 0);
    if (!failed) co_return Result<>{};
  }
  co_return refuse("Couldn't open a terminal. Run `{}` yourself and this catches up.", command);
}

}  // namespace korvi
