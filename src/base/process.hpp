// Child processes. Arguments never pass through a shell, children inherit none of our descriptors, and all are reaped.
#pragma once

#include <sys/types.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/environment.hpp"
#include "base/pipe.hpp"

namespace korvi {

enum class Stream { inherit, null, pipe };

// What becomes of a running child when its `Child` goes away.
enum class OnDrop { leave, kill };

// A session of its own keeps a child alive when our terminal closes.
enum class Session { ours, own };

struct Command {
  std::string program;  // a path, or a name to look up on the child's PATH
  std::vector<std::string> arguments;
  ChildEnv environment;
  Stream input = Stream::inherit;
  Stream output = Stream::inherit;
  Stream errors = Stream::inherit;
  OnDrop on_drop = OnDrop::leave;
  Session session = Session::ours;
};

// With the edits of `clean_child_env`.
Command build_command(std::string program, std::vector<std::string> arguments = {});

struct ExitStatus {
  std::optional<int> code;
  std::optional<int> signal;

  bool success() const { return code == 0; }
  std::string describe() const;
};

// Belongs to the thread that runs its executor.
class Child {
 public:
  static SystemResult<Child> start(const Executor& executor, const Command& command);

  Child(Child&&) noexcept = default;
  Child& operator=(Child&& other) noexcept;
  ~Child();

  pid_t id() const;
  bool has_ended() const;

  // Does nothing once the child has ended, so a reused id is never hit.
  void send(int signal) const;

  // Any number of tasks may wait, and may go on waiting after the `Child` is gone.
  Task<ExitStatus> wait() const;

  // Open for each stream that is a `Stream::pipe`.
  Pipe input;
  Pipe output;
  Pipe errors;

 private:
  struct State;

  Child(const Executor& executor, OnDrop on_drop);
  void drop() const;

  std::shared_ptr<State> state_;
  OnDrop on_drop_;
};

struct Output {
  ExitStatus status;
  std::string output;  // both decoded as UTF-8, with replacement characters
  std::string errors;
};

// Runs the command to its end with no input, and collects both of its outputs.
Task<SystemResult<Output>> run_command(Command command);

// The same for a thread that may block.
struct StdCommand {
  Command command;

  SystemResult<Output> run() const;
};

StdCommand build_std_command(std::string program, std::vector<std::string> arguments = {});

}  // namespace korvi
