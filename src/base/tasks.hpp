// Tasks are coroutines that take turns on one thread, so what only they touch needs no lock between two waits.
// A task outlives its caller's statement: it takes values by value, and by reference only what lives for the whole run.
#pragma once

#include <boost/asio.hpp>
#include <functional>
#include <optional>

namespace korvi {

namespace asio = boost::asio;

template <class T = void>
using Task = asio::awaitable<T>;

using Executor = asio::any_io_executor;

// For Asio operations: gives (error, results...) instead of throwing.
inline constexpr auto with_error = asio::as_tuple(asio::use_awaitable);

// Starts a task that nobody waits for. An exception that leaves it is a broken invariant and ends the program.
void spawn(const Executor& executor, Task<> task);

// Runs the loop on the calling thread until the task has ended.
template <class T>
T run_to_end(asio::io_context& loop, Task<T> task) {
  auto result = asio::co_spawn(loop, std::move(task), asio::use_future);
  const auto busy = asio::make_work_guard(loop);
  loop.restart();
  while (result.wait_for(std::chrono::seconds(0)) != std::future_status::ready) loop.run_one();
  return result.get();
}

class Tasks {
 public:
  asio::io_context& loop() { return loop_; }
  Executor executor() { return loop_.get_executor(); }

  // From any thread.
  void spawn(Task<> task) { korvi::spawn(executor(), std::move(task)); }

  // Does slow work on a pool thread while the other tasks go on.
  template <class Work>
  Task<std::invoke_result_t<Work>> blocking(Work work) {
    std::optional<std::invoke_result_t<Work>> result;
    co_await run_on_pool([&] { result.emplace(work()); });
    co_return std::move(*result);
  }

 private:
  Task<> run_on_pool(std::function<void()> work);

  asio::io_context loop_;
  asio::thread_pool pool_{4};
};

// Opens once and lets every waiting task go on. For the task thread only.
class Latch {
 public:
  explicit Latch(const Executor& executor) : timer_(executor, asio::steady_timer::time_point::max()) {}

  void open();
  bool is_open() const { return open_; }
  Task<> wait();

 private:
  asio::steady_timer timer_;
  bool open_ = false;
};

// For what must stay whole across a wait. Tasks get it in the order in which they asked.
class AsyncMutex {
 public:
  // Held until it goes away.
  using Guard = std::shared_ptr<void>;

  Task<Guard> lock();

 private:
  std::shared_ptr<Latch> last_turn_;
};

}  // namespace korvi
