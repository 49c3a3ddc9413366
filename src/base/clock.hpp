// Time, behind an interface so that tests can move it by hand.
#pragma once

#include <boost/asio/experimental/awaitable_operators.hpp>
#include <chrono>
#include <optional>

#include "base/interface.hpp"
#include "base/tasks.hpp"

namespace korvi {

using namespace std::chrono_literals;

using Instant = std::chrono::steady_clock::time_point;
using Duration = std::chrono::steady_clock::duration;

class Clock : public Interface {
 public:
  virtual Instant now() const = 0;
  virtual std::chrono::system_clock::time_point calendar_now() const = 0;
  virtual Task<> sleep(Duration duration) = 0;
};

class SystemClock final : public Clock {
 public:
  Instant now() const override { return std::chrono::steady_clock::now(); }
  std::chrono::system_clock::time_point calendar_now() const override { return std::chrono::system_clock::now(); }

  Task<> sleep(Duration duration) override {
    asio::steady_timer timer(co_await asio::this_coro::executor, duration);
    co_await timer.async_wait(asio::use_awaitable);
  }
};

// The task's result, or nothing when the time ran out first and the task was cancelled.
template <class T>
Task<std::optional<T>> within(Clock& clock, Duration limit, Task<T> task) {
  using namespace asio::experimental::awaitable_operators;
  auto first = co_await (std::move(task) || clock.sleep(limit));
  if (first.index() != 0) co_return std::nullopt;
  co_return std::get<0>(std::move(first));
}

}  // namespace korvi
