// The tray item, on the AppIndicator library. That is loaded on demand, so that the program also runs without it.
#pragma once

#include <memory>

#include "shell/tray.hpp"

namespace korvi::gtk {

class Indicator final : public Tray {
 public:
  explicit Indicator(std::string identifier);
  ~Indicator() override;

  Result<> show(const std::vector<TrayEntry>& menu, const TrayIcon& icon, MenuHandler on_menu) override;
  void set_text(const std::string& id, const std::string& text) override;
  void insert(int position, const TrayEntry& entry) override;
  Result<> set_icon(const TrayIcon& icon) override;

 private:
  struct Parts;

  std::string identifier_;
  std::unique_ptr<Parts> parts_;
};

}  // namespace korvi::gtk
