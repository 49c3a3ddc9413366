// The window itself, on GTK.
#pragma once

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <functional>

#include "shell/context.hpp"
#include "shell/gtk/glib.hpp"
#include "shell/window.hpp"

namespace korvi::gtk {

// Implements `Window` over one GTK window and the web view inside it. The size asked for and its
// two limits are stored separately, and a change to one of them makes `apply_size` work out the
// result from all three. GTK's signals arrive at `on_close` and `on_focus`, which pass them to the
// single handler given to `on_event`.
class Frame final : public Window {
 public:
  Frame(const WindowSettings& settings, WebKitWebView* view);

  // Replaces the earlier handler. Until one is set, events are dropped.
  void on_event(std::function<void(WindowEvent)> handler) { handler_ = std::move(handler); }

  void show() override;
  void hide() override;
  void minimize() override;
  void unminimize() override;
  void set_focus() override;
  void center() override;
  void start_dragging() override;
  void set_position(Position position) override;
  void set_stacking(Stacking stacking) override;
  void set_zoom(double zoom) override;
  Result<> set_size(Size size) override;
  Result<> set_min_size(std::optional<Size> size) override;
  Result<> set_max_size(std::optional<Size> size) override;
  bool is_visible() const override { return gtk_widget_get_visible(widget()) != FALSE; }
  std::string native_handle() const override;
  std::optional<Position> outer_position() const override;
  std::optional<PhysicalSize> outer_size() const override;
  std::optional<PhysicalSize> inner_size() const override;
  std::optional<Monitor> current_monitor() const override;
  std::optional<Monitor> primary_monitor() const override;
  std::vector<Monitor> monitors() const override;

 private:
  GtkWidget* widget() const { return GTK_WIDGET(window_.get()); }
  int scale() const { return gtk_widget_get_scale_factor(widget()); }
  // Null when the monitor can't be told, as on Wayland before the window is realized.
  GdkMonitor* gdk_monitor() const;
  GtkRequisition in_gtk_units(Size size) const;
  GtkRequisition allowed_size() const;
  Result<> apply_size();

  gboolean on_close(GtkWidget*, GdkEvent*);
  gboolean on_focus(GtkWidget*, GdkEventFocus* event);

  Owned<GtkWindow> window_;
  // Not owned here: the window's content holds the reference.
  WebKitWebView* view_;
  std::function<void(WindowEvent)> handler_;
  // In the unit it was asked in, and not yet clamped to the limits.
  Size size_;
  std::optional<Size> min_size_;
  std::optional<Size> max_size_;
};

}  // namespace korvi::gtk
