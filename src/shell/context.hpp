// The application context: all that the shell builds the program from. Fixed at build time.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "base/version.hpp"
#include "shell/assets.hpp"
#include "shell/deployment.hpp"
#include "shell/window.hpp"

namespace korvi {

struct WindowSettings {
  std::string_view label;
  std::string_view start_page;
  std::string_view title;
  LogicalSize size;  // also its least and its greatest size
  std::span<const char> icon_png;
};

// What the program's packages say of it.
struct PackageInfo {
  std::string_view name;
  Version version;
  std::string_view description;
  std::string_view package_name;
};

struct Context {
  std::string_view product_name;
  std::string_view version;
  std::string_view identifier;
  WindowSettings window;
  std::string_view security_policy;
  std::string updater_endpoint;
  Deployment deployment;
  PackageInfo package;
  AssetTable assets;
};

}  // namespace korvi
