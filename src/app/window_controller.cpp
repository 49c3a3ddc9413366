/*
 * Sizes, places and stacks the window, and remembers what to put back when a temporary mode ends.
 * Pinning and guide mode share one saved position, while guide and ask each save their own size.
 * Guide mode takes precedence: pin and ask requests that arrive during it are dropped. Heights go
 * through window_scale_, so scale_main_window has to run before the other sizes are worked out.
 */
#include "app/window_controller.hpp"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cmath>

#include "base/environment.hpp"
#include "base/files.hpp"

namespace korvi {
namespace {

constexpr double folded_height = 366;
constexpr double guide_height = 600;
constexpr double least_ask_height = 220;
constexpr double corner_inset = 24;

// The top right corner of the work area, in physical pixels. With a work area 1920 wide at the
// origin, scale factor 1 and a window 400 wide, room is 1520 and the result is (1496, 24).
Position corner_of(const Monitor& monitor, PhysicalSize window) {
  const auto inset = static_cast<std::int32_t>(corner_inset * monitor.scale_factor);
  const auto room = static_cast<std::int32_t>(monitor.work_size.width) - static_cast<std::int32_t>(window.width);
  return {monitor.work_origin.x + room - inset, monitor.work_origin.y + inset};
}

// The worker reads this file's time to learn that somebody is looking at the limits.
void touch_limits_marker() {
  const auto marker = home_dir() / "limits-wanted";
  // The first entry is the access time, which is left alone; the second is the modification time,
  // set to now.
  const std::array<timespec, 2> modified_now{{{.tv_nsec = UTIME_OMIT}, {.tv_nsec = UTIME_NOW}}};
  if (write_file(marker, "")) ::utimensat(AT_FDCWD, marker.c_str(), modified_now.data(), 0);
}

}  // namespace

double scale_for(const Monitor& monitor) {
  const double height = monitor.work_size.height != 0 ? monitor.work_size.height : monitor.size.height;
  // The panel may take three quarters of the logical height. A work height of 1440 at factor 1
  // gives 1080 / 740 = 1.459, rounded down to 1.45; at factor 2 it gives 0.73, raised to 1.
  const double fitting = height / std::max(monitor.scale_factor, 1.0) * 0.75 / panel_size.height;
  return std::floor(std::clamp(fitting, 1.0, 1.75) * 20) / 20;
}

void WindowController::show_main_window() {
  loop_.post([this] {
    window_.show();
    window_.unminimize();
    window_.set_focus();
  });
}

void WindowController::pin_main_window(Pin pin) {
  loop_.post([this, pin] {
    // Tested inside the posted call, so that it sees the mode as it is when the call runs, on the
    // thread that changes it.
    if (guide_mode_on_) return;
    pin == Pin::on ? place_main_window() : restore_position();
    window_.set_stacking(pin == Pin::on ? Stacking::always_on_top : Stacking::normal);
  });
}

void WindowController::scale_main_window() {
  const auto monitor = choose_monitor();
  if (!monitor || scale_for(*monitor) <= 1) return;
  window_scale_ = scale_for(*monitor);

  // The scale is above 1 here, so the window grows: the maximum goes up first, or the minimum
  // could pass it.
  const auto size = scaled(panel_size.height);
  (void)window_.set_max_size(size);
  (void)window_.set_min_size(size);
  (void)window_.set_size(size);
  window_.set_zoom(window_scale_);
  window_.center();
}

void WindowController::on_window_event(WindowEvent event) {
  // Closing hides the window and leaves the program running, so it can be shown again.
  if (event == WindowEvent::close_requested) {
    events_.emit("korvi-dismissed");
    window_.hide();
  } else if (event == WindowEvent::focus_gained) {
    touch_limits_marker();
  }
}

void WindowController::go_back() { window_.minimize(); }

// The limit that gives way moves first, so that the size stays between the two.
Result<> WindowController::set_folded(bool folded) {
  const auto size = scaled(folded ? folded_height : panel_size.height);
  auto done = folded ? window_.set_min_size(size) : window_.set_max_size(size);
  // The first failure ends the sequence and is returned; limits set before it stay changed.
  if (done) done = window_.set_size(size);
  if (done) done = folded ? window_.set_max_size(size) : window_.set_min_size(size);
  return done;
}

void WindowController::guide_mode(bool on) {
  // A repeated call stops here, so the guide's own size never replaces the saved one.
  if (std::exchange(guide_mode_on_, on) == on) return;
  if (on) {
    if (const auto size = window_.inner_size()) guide_saved_size_ = size;
    fix_size(scaled(guide_height));
    place_main_window();
    window_.set_stacking(Stacking::always_on_top);
  } else {
    window_.set_stacking(Stacking::normal);
    const auto saved = std::exchange(guide_saved_size_, std::nullopt);
    // If the size could not be read on entry, the full panel height stands in for it.
    fix_size(saved ? Size(*saved) : scaled(panel_size.height));
    restore_position();
  }
}

void WindowController::ask_size(std::optional<double> height) {
  if (guide_mode_on_) return;
  if (height) {
    // Later heights keep the first saved size, so that ending the ask returns to the size before
    // it began.
    if (!ask_saved_size_) ask_saved_size_ = window_.inner_size();
    // Clamped before scaling: 100 becomes 220, and at a scale of 1.5 the window is 330 high.
    fix_size(scaled(std::clamp(*height, least_ask_height, panel_size.height)));
  } else if (const auto saved = std::exchange(ask_saved_size_, std::nullopt)) {
    fix_size(*saved);
  }
}

std::optional<Monitor> WindowController::choose_monitor() const {
  if (auto monitor = window_.current_monitor()) return monitor;
  if (auto monitor = window_.primary_monitor()) return monitor;
  // Of equally tall monitors the last one listed wins; with none listed the result is empty.
  std::optional<Monitor> tallest;
  for (const auto& monitor : window_.monitors())
    if (!tallest || monitor.size.height >= tallest->size.height) tallest = monitor;
  return tallest;
}

void WindowController::place_main_window() {
  const auto monitor = window_.current_monitor();
  const auto position = window_.outer_position();
  const auto size = window_.outer_size();
  if (!monitor || !position || !size) return;
  // Only the first placement saves. When guide mode starts on a pinned window, the corner is not
  // mistaken for the place to return to.
  if (!saved_window_position_) saved_window_position_ = position;
  set_window_position(corner_of(*monitor, *size));
}

void WindowController::restore_position() {
  // Emptying the saved position makes a second restore do nothing and lets the next placement save
  // afresh.
  if (const auto saved = std::exchange(saved_window_position_, std::nullopt)) set_window_position(*saved);
}

// The limits come from the target, never from reading the size back: the resize has not happened yet.
void WindowController::fix_size(Size size) {
  (void)window_.set_min_size(std::nullopt);
  (void)window_.set_max_size(std::nullopt);
  (void)window_.set_size(size);
  (void)window_.set_min_size(size);
  (void)window_.set_max_size(size);
}

}  // namespace korvi
