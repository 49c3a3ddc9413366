// How a command finds its handler. Everything about a command follows from the handler's signature:
// a parameter that is a non-const reference is one of the table's handles, and each other one is an argument.
//
//   Task<Result<Json>> skills_remove(WorkerRunner& worker, std::string name);
//   table.task("skills_remove", skills_remove, "name");
#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>
#include <tuple>

#include "base/record.hpp"
#include "base/tasks.hpp"

namespace korvi {

// The answer as JSON text, or the refusal.
using Answer = Result<std::string>;
using Reply = std::move_only_function<void(Answer)>;

struct CommandCall {
  std::string name;
  std::optional<Json> arguments;  // nothing when the caller sent raw bytes
  // An argument's key, and the first key that was given twice in it, or the argument's own key when that was.
  std::map<std::string, std::string, std::less<>> repeated;
};

namespace command_detail {

template <class T>
Answer to_answer(const T& value) {
  if constexpr (is_instance<T, std::expected>) {
    if (!value) return refuse(value.error());
    if constexpr (std::is_void_v<typename T::value_type>) return "null";
    else return write_json(*value);
  } else {
    return write_json(value);
  }
}

template <class T>
Task<Answer> answer_when_done(Task<T> task) {
  if constexpr (std::is_void_v<T>) {
    co_await std::move(task);
    co_return "null";
  } else {
    co_return to_answer(co_await std::move(task));
  }
}

template <class T>
Result<T> take_argument(const CommandCall& call, std::string_view key) {
  if (!call.arguments)
    return refuse("command {} expected a value for key {} but the IPC call used a bytes payload", call.name, key);
  if (!is_instance<T, std::optional> && !call.arguments->contains(key))
    return refuse("command {} missing required key {}", call.name, key);
  // Read last-wins, the text would mean one thing to us and perhaps another to whoever checked it.
  if (const auto repeated = call.repeated.find(key); repeated != call.repeated.end())
    return refuse("invalid args `{}` for command `{}`: duplicate field `{}`", key, call.name, repeated->second);
  auto value = read_json<T>(json_member(*call.arguments, key));
  if (!value) return refuse("invalid args `{}` for command `{}`: {}", key, call.name, value.error());
  return value;
}

template <class Parameter>
constexpr bool is_handle =
    std::is_lvalue_reference_v<Parameter> && !std::is_const_v<std::remove_reference_t<Parameter>>;

// Where a parameter's value waits until all have been taken.
template <class Parameter>
using Slot =
    std::optional<std::conditional_t<is_handle<Parameter>, std::reference_wrapper<std::remove_reference_t<Parameter>>,
                                     std::remove_cvref_t<Parameter>>>;

// A method counts as a function whose first parameter is its object.
template <class Handler>
struct Signature;
template <class Gives, class... Takes>
struct Signature<Gives (*)(Takes...)> {
  using Result = Gives;
  using Slots = std::tuple<Slot<Takes>...>;
  static constexpr std::size_t arguments = (0U + ... + !is_handle<Takes>);
  static constexpr bool borrows = (false || ... || (std::is_reference_v<Takes> && !is_handle<Takes>));
};
template <class Gives, class Object, class... Takes>
struct Signature<Gives (Object::*)(Takes...)> : Signature<Gives (*)(Object&, Takes...)> {};
template <class Gives, class Object, class... Takes>
struct Signature<Gives (Object::*)(Takes...) const> : Signature<Gives (*)(Object&, Takes...)> {};

}  // namespace command_detail

// The commands by name. Filled once, before the first call.
class Commands {
 public:
  explicit Commands(Executor executor) : executor_(std::move(executor)) {}

  // On the main thread. False, with `reply` untouched, when there is no such command.
  bool invoke_handler(CommandCall& call, Reply& reply) const;

 protected:
  enum class Runs { on_main_thread, as_task };
  using Handler = std::function<void(const CommandCall&, Reply)>;

  void add(std::string name, Runs runs, Handler handler);
  void reply_when_done(Task<Answer> task, Reply reply) const;

 private:
  struct Entry {
    Runs runs;
    Handler handler;
  };

  Executor executor_;
  std::map<std::string, Entry, std::less<>> entries_;
};

template <class... Handles>
class CommandTable : public Commands {
 public:
  explicit CommandTable(Executor executor, Handles&... handles) : Commands(std::move(executor)), handles_(handles...) {}
  CommandTable(const CommandTable&) = delete;
  CommandTable& operator=(const CommandTable&) = delete;

  // Answers inside the call, so its handler must be quick.
  template <class Function, class... Keys>
  void main_thread(std::string name, Function handler, Keys... keys) {
    static_assert(!is_instance<typename command_detail::Signature<Function>::Result, asio::awaitable>);
    add(std::move(name), Runs::on_main_thread, bind(handler, keys...));
  }

  // Every call runs on the task thread, side by side with others when the handler is a coroutine.
  template <class Function, class... Keys>
  void task(std::string name, Function handler, Keys... keys) {
    add(std::move(name), Runs::as_task, bind(handler, keys...));
  }

 private:
  template <class Function, class... Keys>
  Handler bind(Function handler, Keys... keys) const {
    using Signature = command_detail::Signature<Function>;
    static_assert(Signature::arguments == sizeof...(Keys), "name one key for each argument");

    return [this, handler, names = std::array<std::string_view, sizeof...(Keys)>{keys...}](const CommandCall& call,
                                                                                           Reply reply) {
      typename Signature::Slots slots;
      [[maybe_unused]] const std::string_view* key = names.data();
      Result<> taken;
      std::apply([&](auto&... slot) { (void)((taken = this->fill(slot, call, key)) && ...); }, slots);
      if (!taken) return reply(refuse(taken.error()));

      const auto run = [&] {
        return std::apply([&](auto&... slot) { return std::invoke(handler, std::move(*slot)...); }, slots);
      };
      if constexpr (is_instance<typename Signature::Result, asio::awaitable>) {
        static_assert(!Signature::borrows, "a coroutine outlives the call: take its arguments by value");
        reply_when_done(command_detail::answer_when_done(run()), std::move(reply));
      } else if constexpr (std::is_void_v<typename Signature::Result>) {
        run();
        reply("null");
      } else {
        reply(command_detail::to_answer(run()));
      }
    };
  }

  template <class T>
  Result<> fill(std::optional<T>& slot, const CommandCall& call, const std::string_view*& key) const {
    if constexpr (is_instance<T, std::reference_wrapper>) {
      slot.emplace(get_app_state<typename T::type>());
    } else {
      auto value = command_detail::take_argument<T>(call, *key++);
      if (!value) return refuse(value.error());
      slot.emplace(std::move(*value));
    }
    return {};
  }

  // A handle that the table was not given fails the build, not the call.
  template <class Handle>
  Handle& get_app_state() const {
    return std::get<Handle&>(handles_);
  }

  std::tuple<Handles&...> handles_;
};

}  // namespace korvi
