// A check, without a window, that this installation can run its worker.
#pragma once

#include "base/clock.hpp"
#include "worker/runner.hpp"

namespace korvi {

struct SelfTestReport {
  bool passed = false;
  Json details;
};

Task<SelfTestReport> run_self_test(Clock& clock, fs::path resources);

}  // namespace korvi
