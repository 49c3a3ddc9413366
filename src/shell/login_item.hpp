// Starting at login: a desktop entry in the person's autostart folder.
#pragma once

#include "base/files.hpp"

namespace korvi {

class LoginItem {
 public:
  LoginItem(std::string_view product_name, fs::path program) : name_(product_name), program_(std::move(program)) {}

  bool login_item_is_enabled() const;
  Result<> set_login_item(bool on) const;

 private:
  std::optional<fs::path> entry_path() const;

  std::string name_;
  fs::path program_;
};

}  // namespace korvi
