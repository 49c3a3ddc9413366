// Giving up a wait when somebody asks for a stop.
#pragma once

#include <boost/asio/experimental/awaitable_operators.hpp>
#include <optional>

#include "base/tasks.hpp"

namespace korvi {

// The task's result, or nothing once `stop` is open: a stop wins over a result that is ready as well.
template <class T>
Task<std::optional<T>> unless_stopped(Latch& stop, Task<T> task) {
  using namespace asio::experimental::awaitable_operators;
  auto first = co_await (std::move(task) || stop.wait());
  if (stop.is_open()) co_return std::nullopt;
  co_return std::get<0>(std::move(first));
}

}  // namespace korvi
