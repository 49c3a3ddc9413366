// The file dialog as a zenity process, for desktops without a portal.
#pragma once

#include <list>

#include "base/process.hpp"
#include "shell/file_dialog.hpp"

namespace korvi {

class ZenityDialog final : public FileDialog {
 public:
  Task<DialogOutcome> open(DialogRequest request) override;

  // A dialog would otherwise outlive the program that asked.
  void close_all() const;

 private:
  std::list<Child> showing_;
};

}  // namespace korvi
