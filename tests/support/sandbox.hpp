// The fixture of every test that touches files, the environment or tasks.
#pragma once

#include <gmock/gmock.h>

#include "base/files.hpp"
#include "support/manual_clock.hpp"

namespace korvi {

// A cleared environment whose HOME, KORVI_HOME and PATH lie in a throw-away folder.
// Tasks run on the test's own thread, and only while it is inside `run` or `run_until`.
class Sandbox : public testing::Test {
 protected:
  Sandbox();
  ~Sandbox() override;

  template <class T>
  T run(Task<T> task) {
    return run_to_end(tasks.loop(), std::move(task));
  }

  // False when the condition still fails after a very long while.
  [[nodiscard]] bool run_until(const std::function<bool()>& condition);

  // Puts a shell script, or one of the system's programs, on the PATH.
  fs::path install_script(const std::string& name, const std::string& body) const;
  void install_system_program(const std::string& name) const;

  fs::path root;
  fs::path home;        // HOME
  fs::path korvi_home;  // KORVI_HOME, not yet created
  Tasks tasks;
  ManualClock clock;
};

}  // namespace korvi
