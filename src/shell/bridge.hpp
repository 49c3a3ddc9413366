// The program's end of the page's `window.korvi` (shell/bridge.js). For the main thread.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "shell/commands.hpp"
#include "shell/context.hpp"
#include "shell/events.hpp"
#include "shell/window.hpp"

namespace korvi {

// The shell's own event: true when the window gained the focus, false when it lost it.
inline constexpr std::string_view focus_event = "window://focus";

class Bridge {
 public:
  // Hands an event's payload to one of the page's listeners. Called on the thread that emitted the event.
  using Deliver = std::function<void(const std::string& listener, const std::string& payload)>;

  Bridge(const Context& context, const Commands& commands, Events& events, Window& window, Deliver deliver);

  // What runs in the panel's top frame before its own script. It alone holds the key that every message must bear,
  // since any frame of the page can reach the panel's own scheme, and WebKit does not say which one asked.
  std::string page_script() const;

  // Whether a message comes from the page's own script.
  bool bears_key(std::string_view message) const { return message.starts_with(key_); }

  // `reply` is called once, on any thread. A message may hold a list of calls, each of them the text of one call:
  // each is run as if it had come alone, and the answer is the list of their outcomes, {"ok": answer} or
  // {"error": text}, in order, once all have answered.
  void receive(std::string_view message, Reply reply);

  // The page's listeners end with the page.
  void forget_page();

 private:
  std::string app_version() const { return std::string(context_.version); }
  void run(std::string_view text, Reply reply);
  void run_together(std::string_view text, Reply reply);
  void listen(const std::string& event, const std::string& listener);
  void unlisten(const std::string& listener);

  const Context& context_;
  const Commands& commands_;
  Events& events_;
  Deliver deliver_;
  std::string key_;
  CommandTable<Bridge, Window> granted_;
  std::map<std::string, Events::Subscription> listeners_;
};

}  // namespace korvi
