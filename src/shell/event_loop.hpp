// The main thread's loop, which lasts as long as the program. Usable from any thread.
#pragma once

#include <functional>

#include "base/interface.hpp"

namespace korvi {

enum class Ending { quit, restart };

class EventLoop : public Interface {
 public:
  // Runs `work` on the main thread, after all that was posted before it.
  virtual void post(std::move_only_function<void()> work) = 0;

  virtual void end(Ending ending) = 0;
};

}  // namespace korvi
