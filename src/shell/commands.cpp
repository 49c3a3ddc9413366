/*
 * Looks a command up by name and runs its handler at once or as posted work, while a coroutine's
 * answer reaches `reply` through a spawned task.
 */
#include "shell/commands.hpp"

namespace korvi {
namespace {

Task<> await_and_reply(Task<Answer> task, Reply reply) { reply(co_await std::move(task)); }

}  // namespace

bool Commands::invoke_handler(CommandCall& call, Reply& reply) const {
  const auto found = entries_.find(call.name);
  if (found == entries_.end()) return false;

  const auto& entry = found->second;
  if (entry.runs == Runs::on_main_thread) {
    entry.handler(call, std::move(reply));
  } else {
    // The posted work keeps a reference into `entries_`, so the table must outlive it.
    asio::post(executor_, [&entry, call = std::move(call), reply = std::move(reply)] mutable {
      entry.handler(call, std::move(reply));
    });
  }
  return true;
}

void Commands::add(std::string name, Runs runs, Handler handler) {
  // A name added twice keeps its first handler, since emplace never overwrites.
  entries_.emplace(std::move(name), Entry{runs, std::move(handler)});
}

void Commands::reply_when_done(Task<Answer> task, Reply reply) const {
  spawn(executor_, await_and_reply(std::move(task), std::move(reply)));
}

}  // namespace korvi
