// The program's window with the panel inside it, as the rest of the program sees it: without GTK's headers.
#pragma once

#include <functional>
#include <memory>

#include "shell/commands.hpp"
#include "shell/context.hpp"
#include "shell/event_loop.hpp"
#include "shell/events.hpp"
#include "shell/window.hpp"

namespace korvi::gtk {

class PanelWindow {
 public:
  // Creates the window, not yet shown.
  explicit PanelWindow(const Context& context);
  ~PanelWindow();

  Window& get_main_window();

  // Loads the panel and lets it call `commands`. A request to close only reaches `on_window_event`.
  void load(const Commands& commands, Events& events, EventLoop& loop,
            std::function<void(WindowEvent)> on_window_event);

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace korvi::gtk
