// Stand-ins for the desktop, and a record of what was emitted.
#pragma once

#include "shell/event_loop.hpp"
#include "shell/events.hpp"
#include "shell/folder_chooser.hpp"
#include "shell/main_window.hpp"

namespace korvi {

struct InstantLoop final : EventLoop {
  void post(std::move_only_function<void()> work) override { work(); }
  void end(Ending how) override { ending = how; }

  std::optional<Ending> ending;
};

struct FakeMainWindow final : MainWindow {
  void show_main_window() override { ++times_shown; }
  void pin_main_window(Pin pin) override { pins.push_back(pin); }

  int times_shown = 0;
  std::vector<Pin> pins;
};

struct FakeFolderChooser final : FolderChooser {
  Task<Result<std::optional<std::string>>> choose_folder() override { co_return choice; }

  Result<std::optional<std::string>> choice;
};

// The payloads of one event, in order.
class Heard : public std::vector<Json> {
 public:
  Heard(Events& events, std::string name)
      : events_(events),
        subscription_(events.listen(std::move(name), [this](const auto& text) { push_back(Json::parse(text)); })) {}
  Heard(const Heard&) = delete;
  Heard& operator=(const Heard&) = delete;
  ~Heard() { events_.unlisten(subscription_); }

 private:
  Events& events_;
  Events::Subscription subscription_;
};

}  // namespace korvi
