// The panel's commands on single apps. Apps come as ".app" bundles elsewhere: this platform starts none.
#pragma once

#include "base/files.hpp"
#include "local_apps/scan.hpp"

namespace korvi {

// The first folder of that name and ".app" in the usual application folders.
std::optional<fs::path> find_app_bundle(std::string_view name);

// Only confirms that the scan knows the bundle.
Task<Result<>> open_local_app(LocalAppScanner& scanner, std::string bundle);

Result<> open_app_named(const std::string& name, const std::optional<std::string>& folder);

// None, so the panel keeps the icons that it draws itself.
Json app_icons(const std::vector<std::string>& names);

}  // namespace korvi
