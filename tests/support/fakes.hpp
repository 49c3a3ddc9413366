// Stand-ins for the desktop, and a record of what was emitted.
#pragma once

#include "shell/event_loop.hpp"
#include "shell/events.hpp"
#include "shell/folder_chooser.hpp"
#include "shell/main_window.hpp"
#include "shell/window.hpp"

namespace korvi {

// Work runs inside post itself, so its effects are there when post returns, and work that posts
// more is nested rather than queued. Ending is only recorded.
struct InstantLoop final : EventLoop {
  void post(std::move_only_function<void()> work) override { work(); }
  void end(Ending how) override { ending = how; }

  std::optional<Ending> ending;
};

// A window on a monitor at scale 2, whose desktop never gets round to resizing it.
struct SlowWindow final : Window {
  void show() override { visible = true; }
  void hide() override { visible = false; }
  void minimize() override {}
  void unminimize() override {}
  void set_focus() override {}
  void center() override {}
  void start_dragging() override {}
  void set_zoom(double) override {}
  void set_position(Position to) override { position = to; }
  void set_stacking(Stacking to) override { stacking = to; }
  // Gives back the outcome set by the test and leaves the sizes below as they are.
  Result<> set_size(Size) override { return outcome; }
  Result<> set_min_size(std::optional<Size>) override { return {}; }
  Result<> set_max_size(std::optional<Size> size) override {
    // Kept for the test to read; an empty value means that the limit was lifted.
    greatest = size;
    return {};
  }
  bool is_visible() const override { return visible; }
  std::string native_handle() const override { return "x11:2a"; }
  std::optional<Position> outer_position() const override { return position; }
  // Ten wider and twenty higher than the inner size, in physical pixels. At scale 2 that is a
  // frame of 5 by 10 logical ones.
  std::optional<PhysicalSize> outer_size() const override { return PhysicalSize{810, 1500}; }
  std::optional<PhysicalSize> inner_size() const override { return inner; }
  // The numbers belong together: 3000 - 100 is 2900 and 2000 - 60 is 1940. Change one pair and the
  // others must follow.
  std::optional<Monitor> current_monitor() const override { return Monitor{{3000, 2000}, {100, 60}, {2900, 1940}, 2}; }
  // With no primary monitor and an empty list, only the current monitor can be found.
  std::optional<Monitor> primary_monitor() const override { return {}; }
  std::vector<Monitor> monitors() const override { return {}; }

  bool visible = true;
  Position position{5, 6};
  Stacking stacking = Stacking::normal;
  PhysicalSize inner{800, 1480};
  std::optional<Size> greatest;
  Result<> outcome;
};

// Counts the showings and keeps each pin in order, repeats included, so a test can tell one call
// from two.
struct FakeMainWindow final : MainWindow {
  void show_main_window() override { ++times_shown; }
  void pin_main_window(Pin pin) override { pins.push_back(pin); }

  int times_shown = 0;
  std::vector<Pin> pins;
};

struct FakeFolderChooser final : FolderChooser {
  Task<Result<std::optional<std::string>>> choose_folder() override { co_return choice; }

  // Set before the call; each call answers with the same value again.
  Result<std::optional<std::string>> choice;
};

// The payloads of one event, in order.
class Heard : public std::vector<Json> {
 public:
  // The listener holds the address of this object, so the object must stay where it is. The
  // deleted copying also rules out moving.
  Heard(Events& events, std::string name)
      : events_(events),
        subscription_(events.listen(std::move(name), [this](const auto& text) { push_back(Json::parse(text)); })) {}
  Heard(const Heard&) = delete;
  Heard& operator=(const Heard&) = delete;
  // Ends the listening before the object goes, so the events must outlive it.
  ~Heard() { events_.unlisten(subscription_); }

 private:
  Events& events_;
  Events::Subscription subscription_;
};

}  // namespace korvi
