/*
 * Joins the web view, the window's frame and the bridge between the panel and the commands, and
 * passes the frame's events on to both the program and the panel.
 */
#include "shell/gtk/panel_window.hpp"

#include "shell/bridge.hpp"
#include "shell/gtk/frame.hpp"
#include "shell/gtk/web_view.hpp"

namespace korvi::gtk {

struct PanelWindow::Parts {
  explicit Parts(const Context& from) : context(from), view(from), frame(from.window, view.get()) {}

  const Context& context;
  // The frame is built from `view.get()`, so the view has to be declared, and thus made, first.
  WebView view;
  Frame frame;
  std::optional<Bridge> bridge;
};

PanelWindow::PanelWindow(const Context& context) : parts_(std::make_unique<Parts>(context)) {}

PanelWindow::~PanelWindow() = default;

Window& PanelWindow::get_main_window() { return parts_->frame; }

void PanelWindow::load(const Commands& commands, Events& events, EventLoop& loop,
                       std::function<void(WindowEvent)> on_window_event) {
  parts_->frame.on_event([&events, handler = std::move(on_window_event)](WindowEvent event) {
    handler(event);
    // Gaining focus emits true; any other event but a close request emits false.
    if (event != WindowEvent::close_requested) events.emit(focus_event, event == WindowEvent::focus_gained);
  });

  auto deliver = [&loop, &view = parts_->view](const std::string& listener, const std::string& payload) {
    // The copied texts last until the loop runs the work; the view is only referred to and must
    // still exist then.
    loop.post([&view, listener, payload] { view.deliver(listener, payload); });
  };
  parts_->view.load(parts_->bridge.emplace(parts_->context, commands, events, parts_->frame, deliver), loop);
}

}  // namespace korvi::gtk
