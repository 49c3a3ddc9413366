// The file dialog of the desktop portal, on the session bus.
#pragma once

#include "shell/event_loop.hpp"
#include "shell/file_dialog.hpp"

namespace korvi::gtk {

class PortalDialog final : public FileDialog {
 public:
  explicit PortalDialog(EventLoop& loop) : loop_(loop) {}

  Task<DialogOutcome> open(DialogRequest request) override;

 private:
  EventLoop& loop_;
};

}  // namespace korvi::gtk
