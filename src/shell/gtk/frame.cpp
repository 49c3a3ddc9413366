/*
 * Drives one GTK window that the person cannot resize, with the web view laid inside it. GTK
 * counts in its own units, so positions and physical sizes are multiplied by the scale factor on
 * the way out and divided by it on the way in. The size setters only store what was asked and
 * leave the rest to `apply_size`, which takes the result from `allowed_size`.
 */
#include "shell/gtk/frame.hpp"

#include <gdk/gdkx.h>

#include <algorithm>
#include <cmath>

namespace korvi::gtk {
namespace {

Owned<GdkPixbuf> read_png(std::span<const char> bytes) {
  // The stream borrows the bytes without copying them, which is enough because decoding ends
  // before this returns.
  const Owned<GInputStream> stream(g_memory_input_stream_new_from_data(bytes.data(), std::ssize(bytes), nullptr));
  return Owned<GdkPixbuf>(gdk_pixbuf_new_from_stream(stream.get(), nullptr, nullptr));
}

// At scale 2, 400 by 300 units give 800 by 600 pixels.
PhysicalSize physical(int width, int height, int scale) {
  return {static_cast<std::uint32_t>(width * scale), static_cast<std::uint32_t>(height * scale)};
}

std::optional<Monitor> describe(GdkMonitor* monitor) {
  // GDK answers null when it knows no such monitor, so callers may pass its answer on unchecked.
  if (monitor == nullptr) return std::nullopt;
  GdkRectangle whole;
  GdkRectangle work;
  gdk_monitor_get_geometry(monitor, &whole);
  gdk_monitor_get_workarea(monitor, &work);
  const int scale = gdk_monitor_get_scale_factor(monitor);
  return Monitor{.size = physical(whole.width, whole.height, scale),
                 .work_origin = {work.x * scale, work.y * scale},
                 .work_size = physical(work.width, work.height, scale),
                 .scale_factor = static_cast<double>(scale)};
}

}  // namespace

// Size and both limits start out equal, so a later `set_size` changes nothing until a limit is
// moved as well. GTK keeps the first reference to a top-level window for itself, hence the extra
// one for `window_`.
Frame::Frame(const WindowSettings& settings, WebKitWebView* view)
    : window_(GTK_WINDOW(g_object_ref(gtk_window_new(GTK_WINDOW_TOPLEVEL)))),
      view_(view),
      size_(settings.size),
      min_size_(settings.size),
      max_size_(settings.size) {
  gtk_window_set_title(window_.get(), std::string(settings.title).c_str());
  gtk_window_set_role(window_.get(), std::string(settings.label).c_str());
  gtk_window_set_icon(window_.get(), read_png(settings.icon_png).get());
  gtk_window_set_resizable(window_.get(), FALSE);
  gtk_window_set_position(window_.get(), GTK_WIN_POS_CENTER);

  // Only what the panel paints shows. Without a compositor that would be black until it has painted.
  if (auto* screen = gtk_widget_get_screen(widget()); gdk_screen_is_composited(screen)) {
    // Must come before the window is realized, because its surface is created with the visual set
    // by then.
    if (auto* visual = gdk_screen_get_rgba_visual(screen)) gtk_widget_set_visual(widget(), visual);
    gtk_widget_set_app_paintable(widget(), TRUE);
  }

  // Laid over an empty box, because a web view asks for the size of its page and would never let the window shrink.
  auto* content = gtk_overlay_new();
  gtk_overlay_add_overlay(GTK_OVERLAY(content), GTK_WIDGET(view));
  gtk_container_add(GTK_CONTAINER(window_.get()), content);
  // Shows the content but not the window, which stays hidden until `show`.
  gtk_widget_show_all(content);
  gtk_widget_grab_focus(GTK_WIDGET(view));
  connect<&Frame::on_close>(widget(), "delete-event", this);
  connect<&Frame::on_focus>(widget(), "focus-in-event", this);
  connect<&Frame::on_focus>(widget(), "focus-out-event", this);
  (void)apply_size();
}

void Frame::show() { gtk_widget_show(widget()); }

void Frame::hide() {
  // A window that is mapped again is placed anew, unless it asks for the place where it was.
  const auto place = is_visible() ? outer_position() : std::nullopt;
  gtk_widget_hide(widget());
  if (place) set_position(*place);
}

void Frame::minimize() { gtk_window_iconify(window_.get()); }

void Frame::unminimize() { gtk_window_deiconify(window_.get()); }

void Frame::set_focus() {
  // Window managers give the focus only to a request that is newer than the person's last input.
  auto* surface = gtk_widget_get_window(widget());
  // The X server's own time serves as that newer stamp. Before the window has a surface the
  // pointer is null, which the type check counts as not X11. Presenting also shows a window that
  // was hidden.
  gtk_window_present_with_time(window_.get(),
                               GDK_IS_X11_WINDOW(surface) ? gdk_x11_get_server_time(surface) : GDK_CURRENT_TIME);
}

void Frame::center() {
  // GTK centres it when it is first shown.
  auto* monitor = gtk_widget_get_realized(widget()) ? gdk_monitor() : nullptr;
  if (monitor == nullptr) return;
  GdkRectangle work;
  gdk_monitor_get_workarea(monitor, &work);
  const auto size = allowed_size();
  // All in GTK units, so no scale is applied. In a work area that starts at 1920 and is 1600 wide,
  // a window 400 wide goes to 1920 + 600 = 2520.
  gtk_window_move(window_.get(), work.x + (work.width - size.width) / 2, work.y + (work.height - size.height) / 2);
}

void Frame::start_dragging() {
  int x = 0;
  int y = 0;
  gdk_device_get_position(gdk_seat_get_pointer(gdk_display_get_default_seat(gdk_display_get_default())), nullptr, &x,
                          &y);
  // From here the window manager moves the window, starting from the pointer's place on the
  // screen.
  gtk_window_begin_move_drag(window_.get(), GDK_BUTTON_PRIMARY, x, y, GDK_CURRENT_TIME);
}

void Frame::set_position(Position position) {
  // Drops the centring set in the constructor, so that the place given here is the one that
  // counts.
  gtk_window_set_position(window_.get(), GTK_WIN_POS_NONE);
  // Whole-number division: at scale 2, pixel 801 becomes unit 400.
  gtk_window_move(window_.get(), position.x / scale(), position.y / scale());
}

void Frame::set_stacking(Stacking stacking) {
  gtk_window_set_keep_above(window_.get(), stacking == Stacking::always_on_top);
}

void Frame::set_zoom(double zoom) { webkit_web_view_set_zoom_level(view_, zoom); }

Result<> Frame::set_size(Size size) {
  // Kept as asked, not as clamped. With a greatest width of 400, a wish for 800 gives 400 now and
  // 800 once that limit is lifted.
  size_ = size;
  return apply_size();
}

Result<> Frame::set_min_size(std::optional<Size> size) {
  min_size_ = size;
  return apply_size();
}

Result<> Frame::set_max_size(std::optional<Size> size) {
  max_size_ = size;
  return apply_size();
}

// On Wayland a window's handle ends when it is hidden.
std::string Frame::native_handle() const {
  auto* surface = gtk_widget_get_window(widget());
  // Empty outside X11 and before the window has a surface, which a `DialogRequest` accepts as no
  // parent. The number is in hexadecimal: 255 gives `x11:ff`.
  return GDK_IS_X11_WINDOW(surface) ? fmt::format("x11:{:x}", gdk_x11_window_get_xid(surface)) : "";
}

std::optional<Position> Frame::outer_position() const {
  Position position;
  gtk_window_get_position(window_.get(), &position.x, &position.y);
  // A multiple of the scale, so `set_position` divides it back without loss when `hide` restores
  // the place.
  return Position{position.x * scale(), position.y * scale()};
}

std::optional<PhysicalSize> Frame::outer_size() const {
  auto* surface = gtk_widget_get_window(widget());
  // There is no frame to measure until the window is realized.
  if (surface == nullptr) return std::nullopt;
  GdkRectangle outline;
  gdk_window_get_frame_extents(surface, &outline);
  return physical(outline.width, outline.height, scale());
}

// Only we resize this window, so the size last asked for is right even while the desktop is catching up.
std::optional<PhysicalSize> Frame::inner_size() const {
  const auto size = allowed_size();
  return physical(size.width, size.height, scale());
}

std::optional<Monitor> Frame::current_monitor() const { return describe(gdk_monitor()); }

std::optional<Monitor> Frame::primary_monitor() const {
  return describe(gdk_display_get_primary_monitor(gdk_display_get_default()));
}

std::vector<Monitor> Frame::monitors() const {
  auto* display = gdk_display_get_default();
  std::vector<Monitor> all;
  for (int index = 0; index < gdk_display_get_n_monitors(display); ++index)
    if (const auto monitor = describe(gdk_display_get_monitor(display, index))) all.push_back(*monitor);
  return all;
}

GdkMonitor* Frame::gdk_monitor() const {
  auto* display = gdk_display_get_default();
  if (auto* surface = gtk_widget_get_window(widget())) return gdk_display_get_monitor_at_window(display, surface);

  // Not yet shown: GTK will centre it where the pointer is, which only X11 tells.
  if (!GDK_IS_X11_DISPLAY(display)) return nullptr;
  int x = 0;
  int y = 0;
  gdk_device_get_position(gdk_seat_get_pointer(gdk_display_get_default_seat(display)), nullptr, &x, &y);
  return gdk_display_get_monitor_at_point(display, x, y);
}

GtkRequisition Frame::in_gtk_units(Size size) const {
  // Pixels are cut down to whole units, so 801 at scale 2 gives 400, while logical sizes are
  // rounded, so 400.5 gives 401.
  if (const auto* pixels = std::get_if<PhysicalSize>(&size))
    return {static_cast<int>(pixels->width) / scale(), static_cast<int>(pixels->height) / scale()};
  const auto [width, height] = std::get<LogicalSize>(size);
  return {static_cast<int>(std::lround(width)), static_cast<int>(std::lround(height))};
}

// The least size wins over the greatest when they conflict: wanted 500, most 400 and least 600
// give 600. A missing limit leaves that side open, down to 1 unit.
GtkRequisition Frame::allowed_size() const {
  const auto wanted = in_gtk_units(size_);
  const auto least = min_size_ ? in_gtk_units(*min_size_) : GtkRequisition{1, 1};
  const auto most = max_size_ ? in_gtk_units(*max_size_) : GtkRequisition{G_MAXINT, G_MAXINT};
  return {std::max(least.width, std::min(wanted.width, most.width)),
          std::max(least.height, std::min(wanted.height, most.height))};
}

// GTK fixes a window that cannot be resized at its content's size, whoever draws the title bar.
Result<> Frame::apply_size() {
  auto* content = gtk_bin_get_child(GTK_BIN(window_.get()));
  // Our reference keeps the window object alive after GTK has destroyed it, but its child is gone
  // by then.
  if (content == nullptr) return refuse("The window is gone.");
  const auto size = allowed_size();
  gtk_widget_set_size_request(content, size.width, size.height);
  gtk_window_resize(window_.get(), size.width, size.height);
  return {};
}

gboolean Frame::on_close(GtkWidget*, GdkEvent*) {
  if (handler_) handler_(WindowEvent::close_requested);
  // Stops GTK's default answer, which would destroy the window. Whether to close is left to the
  // handler.
  return GDK_EVENT_STOP;
}

gboolean Frame::on_focus(GtkWidget*, GdkEventFocus* event) {
  if (handler_) handler_(event->in != 0 ? WindowEvent::focus_gained : WindowEvent::focus_lost);
  // Lets GTK's own focus handling run too.
  return GDK_EVENT_PROPAGATE;
}

}  // namespace korvi::gtk
