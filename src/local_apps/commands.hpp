// The panel's commands on single apps, which the scan finds as the ".app" bundles that their programs lie in.
#pragma once

#include "base/clock.hpp"
#include "base/files.hpp"
#include "local_apps/scan.hpp"

namespace korvi {

// The first folder of that name and ".app" in the usual application folders.
std::optional<fs::path> find_app_bundle(std::string_view name);

// Starts an app that the scan knows, as its launcher entry does, or else as its program that runs now.
Task<Result<>> open_local_app(LocalAppScanner& scanner, Tasks& tasks, Clock& clock, std::string bundle);

Result<> open_app_named(const std::string& name, const std::optional<std::string>& folder);

// None, so the panel keeps the icons that it draws itself.
Json app_icons(const std::vector<std::string>& names);

}  // namespace korvi
