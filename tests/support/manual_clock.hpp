// A clock that stands still until the test moves it.
#pragma once

#include <list>

#include "base/clock.hpp"

namespace korvi {

class ManualClock final : public Clock {
 public:
  Instant now() const override { return Instant(passed_); }
  std::chrono::system_clock::time_point calendar_now() const override { return start_date + passed_; }

  Task<> sleep(Duration duration) override {
    const auto sleeper = std::make_shared<Sleeper>(passed_ + duration, Latch(co_await asio::this_coro::executor));
    sleepers_.push_back(sleeper);
    if (duration > 0s) co_await sleeper->woken.wait();
  }

  // Wakes the tasks that are due. They go on when the test next runs its loop.
  void advance(Duration duration) {
    passed_ += duration;
    for (const auto& entry : sleepers_)
      if (const auto sleeper = entry.lock(); sleeper && sleeper->due <= passed_) sleeper->woken.open();
  }

  // Whether some task has exactly this long left to sleep.
  bool has_sleeper(Duration left) const {
    return std::ranges::any_of(sleepers_, [&](const auto& entry) {
      const auto sleeper = entry.lock();
      return sleeper && sleeper->due == passed_ + left;
    });
  }

  static constexpr std::chrono::system_clock::time_point start_date{1'800'000'000s};

 private:
  struct Sleeper {
    Duration due;
    Latch woken;
  };

  Duration passed_{};
  std::list<std::weak_ptr<Sleeper>> sleepers_;
};

}  // namespace korvi
