// The program's icon in the desktop's panel, and its menu. For the main thread only.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/interface.hpp"
#include "base/result.hpp"

namespace korvi {

struct TrayEntry {
  enum class Kind { action, label, separator } kind;
  std::string id;
  std::string text;
};

struct TrayIcon {
  std::string_view name;  // desktops remember a picture by its name, so each has its own
  std::string_view png;
};

class Tray : public Interface {
 public:
  using MenuHandler = std::function<void(const std::string& id)>;

  // Once. The rest may be called only after this has succeeded.
  virtual Result<> show(const std::vector<TrayEntry>& menu, const TrayIcon& icon, MenuHandler on_menu) = 0;

  virtual void set_text(const std::string& id, const std::string& text) = 0;
  virtual void insert(int position, const TrayEntry& entry) = 0;
  virtual Result<> set_icon(const TrayIcon& icon) = 0;
};

}  // namespace korvi
