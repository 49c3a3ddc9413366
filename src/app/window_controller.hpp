// All that the program does to its one window: scale, fold, guide, ask, pin, show and hide.
#pragma once

#include "shell/event_loop.hpp"
#include "shell/events.hpp"
#include "shell/main_window.hpp"
#include "shell/window.hpp"

namespace korvi {

inline constexpr LogicalSize panel_size{400, 740};

// How much larger the whole panel is drawn on this monitor: 1 to 1.75, in steps of 0.05.
double scale_for(const Monitor& monitor);

// Everything but the `MainWindow` requests is for the main thread.
class WindowController final : public MainWindow {
 public:
  WindowController(Window& window, EventLoop& loop, Events& events) : window_(window), loop_(loop), events_(events) {}

  void show_main_window() override;
  void pin_main_window(Pin pin) override;

  void scale_main_window();
  void on_window_event(WindowEvent event);

  void go_back();
  void detach() {}
  Result<> set_folded(bool folded);
  void guide_mode(bool on);
  void ask_size(std::optional<double> height);

 private:
  LogicalSize scaled(double height) const { return {panel_size.width * window_scale_, height * window_scale_}; }
  std::optional<Monitor> choose_monitor() const;
  void place_main_window();
  void restore_position();
  void set_window_position(Position position) { window_.set_position(position); }
  void fix_size(Size size);

  Window& window_;
  EventLoop& loop_;
  Events& events_;
  double window_scale_ = 1;
  bool guide_mode_on_ = false;
  std::optional<Position> saved_window_position_;
  std::optional<PhysicalSize> guide_saved_size_;
  std::optional<PhysicalSize> ask_saved_size_;
};

}  // namespace korvi
