// Named events with a JSON payload, for the panel and for the program's own listeners. Usable from any thread.
#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "base/record.hpp"

namespace korvi {

class Events {
 public:
  using Listener = std::function<void(const std::string& payload)>;
  enum class Subscription : std::uint64_t {};

  // Listeners run on the calling thread, before this returns.
  template <class Payload = std::nullptr_t>
  void emit(std::string_view name, const Payload& payload = nullptr) {
    emit_text(name, write_json(payload));
  }
  void emit_text(std::string_view name, const std::string& json);

  Subscription listen(std::string name, Listener listener);
  void unlisten(Subscription subscription);

  // Runs `action` now if somebody listens to the event, and otherwise as soon as somebody does.
  // For what must not be lost while the panel is still loading.
  void when_heard(std::string name, std::function<void()> action);

  // Runs `action` each time that somebody starts to listen to the event.
  void on_every_listen(std::string name, std::function<void()> action);

 private:
  using Actions = std::vector<std::function<void()>>;

  std::vector<Listener> listeners_of(std::string_view name) const;

  std::mutex mutex_;
  std::map<Subscription, std::pair<std::string, Listener>> listeners_;
  std::map<std::string, Actions> unheard_;
  std::map<std::string, Actions> on_listen_;
  std::uint64_t subscriptions_ = 0;
};

}  // namespace korvi
