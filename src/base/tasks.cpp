#include "base/tasks.hpp"

namespace korvi {

void spawn(const Executor& executor, Task<> task) {
  asio::co_spawn(executor, std::move(task), [](const std::exception_ptr& fault) {
    if (fault) std::rethrow_exception(fault);
  });
}

Task<> Tasks::run_on_pool(std::function<void()> work) {
  // Deaf to cancellation on purpose: the work refers to the waiting task's frame.
  const auto start = [this](auto resume, std::function<void()> job) {
    asio::post(pool_, [resume = std::move(resume), job = std::move(job)] mutable {
      job();
      asio::post(std::move(resume));
    });
  };
  return asio::async_initiate<const asio::use_awaitable_t<>&, void()>(start, asio::use_awaitable, std::move(work));
}

void Latch::open() {
  open_ = true;
  timer_.cancel();
}

Task<> Latch::wait() {
  // A task that was cancelled instead is thrown out by its next wait.
  while (!open_) co_await timer_.async_wait(with_error);
}

Task<AsyncMutex::Guard> AsyncMutex::lock() {
  const auto turn = std::make_shared<Latch>(co_await asio::this_coro::executor);
  Guard guard(turn.get(), [turn](void*) { turn->open(); });
  if (const auto before = std::exchange(last_turn_, turn)) co_await before->wait();
  co_return guard;
}

}  // namespace korvi
