// What the tray item says, and what its menu does.
#pragma once

#include <mutex>

#include "shell/event_loop.hpp"
#include "shell/events.hpp"
#include "shell/main_window.hpp"
#include "shell/tray.hpp"
#include "update/updater.hpp"

namespace korvi {

// Listeners never wait for the main thread: at the program's end, that is waiting for theirs.
class TrayController {
 public:
  // Follows the status from here on, so that one published before the tray is built is not missed.
  TrayController(Tray& tray, EventLoop& loop, Events& events, MainWindow& window);

  // Once, on the main thread. After a failure the program runs on without a tray item.
  void build_tray();

 private:
  Events::Subscription listen_tray_status();
  void listen_tray_update();
  void show_status_in_tray(const std::string& payload);
  void show_update_in_tray(const std::string& payload);
  void on_tray_menu(const std::string& id);

  Tray& tray_;
  EventLoop& loop_;
  Events& events_;
  MainWindow& window_;

  // The main thread's.
  bool built_ = false;
  std::string state_text_ = "Starting…";

  std::mutex posting_;
  std::string_view posted_text_;

  Events::Subscription status_subscription_;
};

}  // namespace korvi
