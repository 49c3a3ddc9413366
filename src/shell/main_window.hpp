// What a feature may ask of the main window, from any thread. Nobody waits for the outcome.
#pragma once

#include "base/interface.hpp"

namespace korvi {

enum class Pin { off, on };

class MainWindow : public Interface {
 public:
  // Shows, unminimizes and focuses it.
  virtual void show_main_window() = 0;

  // Keeps it on top in the screen's corner, beside a browser; off puts it back.
  virtual void pin_main_window(Pin pin) = 0;
};

}  // namespace korvi
