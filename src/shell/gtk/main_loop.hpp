// The event loop, on GTK.
#pragma once

#include <memory>

#include "base/result.hpp"
#include "shell/context.hpp"
#include "shell/event_loop.hpp"

namespace korvi::gtk {

class MainLoop final : public EventLoop {
 public:
  // Chooses how the web processes draw and run scripts, through the environment that they inherit, and how they and
  // this process keep freed memory (unless the person chose). Before any other thread exists.
  static void tune_processes();

  // Connects to the display. Before anything else of GTK.
  static Result<> prepare(const Context& context);

  // Until `end`, or a signal that asks the program to end.
  Ending run();

  void post(std::move_only_function<void()> work) override;
  void end(Ending ending) override;

 private:
  int on_signal();

  Ending ending_ = Ending::quit;
};

}  // namespace korvi::gtk
