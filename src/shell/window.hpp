// A window of the desktop. For the main thread only: tasks go through `MainWindow`.
#pragma once

#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

#include "base/interface.hpp"
#include "base/result.hpp"

namespace korvi {

// Positions and physical sizes are in the screen's own pixels.
struct Position {
  std::int32_t x = 0;
  std::int32_t y = 0;

  bool operator==(const Position&) const = default;
};

struct PhysicalSize {
  std::uint32_t width = 0;
  std::uint32_t height = 0;

  bool operator==(const PhysicalSize&) const = default;
};

struct LogicalSize {
  double width = 0;
  double height = 0;
};

using Size = std::variant<LogicalSize, PhysicalSize>;

struct Monitor {
  PhysicalSize size;
  Position work_origin;  // the work area is what the desktop's own panels leave free
  PhysicalSize work_size;
  double scale_factor = 1;
};

enum class Stacking { normal, always_on_top };

enum class WindowEvent { close_requested, focus_gained, focus_lost };

class Window : public Interface {
 public:
  virtual void show() = 0;
  virtual void hide() = 0;
  virtual void minimize() = 0;
  virtual void unminimize() = 0;
  virtual void set_focus() = 0;
  virtual void center() = 0;
  virtual void start_dragging() = 0;
  virtual void set_position(Position position) = 0;
  virtual void set_stacking(Stacking stacking) = 0;
  virtual void set_zoom(double zoom) = 0;

  // The desktop resizes later, in its own time. No size means no limit.
  virtual Result<> set_size(Size size) = 0;
  virtual Result<> set_min_size(std::optional<Size> size) = 0;
  virtual Result<> set_max_size(std::optional<Size> size) = 0;

  virtual bool is_visible() const = 0;

  // How the desktop portal names it as a dialog's parent, also while it is hidden. Empty when there is no such name.
  virtual std::string native_handle() const = 0;

  virtual std::optional<Position> outer_position() const = 0;
  virtual std::optional<PhysicalSize> outer_size() const = 0;
  virtual std::optional<PhysicalSize> inner_size() const = 0;
  virtual std::optional<Monitor> current_monitor() const = 0;
  virtual std::optional<Monitor> primary_monitor() const = 0;
  virtual std::vector<Monitor> monitors() const = 0;
};

}  // namespace korvi
