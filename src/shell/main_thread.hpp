// Waiting in a task for something that only the main thread can tell.
#pragma once

#include "base/tasks.hpp"
#include "shell/event_loop.hpp"

namespace korvi {

// Called once, at any later time.
template <class T>
using Resume = std::move_only_function<void(T)>;

// Runs `start` on the main thread, and gives the value that it passes to its `Resume`.
template <class T>
Task<T> ask_main_thread(EventLoop& loop, std::move_only_function<void(Resume<T>)> start) {
  const auto hand_over = [&loop](auto task, auto work) {
    Resume<T> resume = [task = std::move(task)](T value) mutable {
      asio::post(asio::append(std::move(task), std::move(value)));
    };
    loop.post([work = std::move(work), resume = std::move(resume)] mutable { work(std::move(resume)); });
  };
  return asio::async_initiate<const asio::use_awaitable_t<>&, void(T)>(hand_over, asio::use_awaitable,
                                                                       std::move(start));
}

}  // namespace korvi
