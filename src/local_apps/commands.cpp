#include "local_apps/commands.hpp"

#include "base/environment.hpp"

namespace korvi {

std::optional<fs::path> find_app_bundle(std::string_view name) {
  if (name.empty() || name.size() > 60 || name.starts_with('.') || name.contains('/') || name.contains("..") ||
      name.contains('\0'))
    return std::nullopt;
  for (const auto& base : {std::string(), environment_text("HOME").value_or(""), std::string("/System")}) {
    fs::path bundle = fmt::format("{}/Applications/{}.app", base, name);
    std::error_code ignored;
    if (fs::is_directory(bundle, ignored)) return bundle;
  }
  return std::nullopt;
}

Task<Result<>> open_local_app(LocalAppScanner& scanner, std::string bundle) {
  if (bundle.size() > 1024 || !bundle.starts_with('/') || !bundle.ends_with(".app"))
    co_return refuse("That isn't an app.");
  const auto apps = co_await scanner.scan_local_apps();
  if (std::ranges::none_of(apps, [&](const auto& app) { return app.bundle == bundle; }))
    co_return refuse("That app isn't running anything here.");
  co_return Result<>{};
}

Result<> open_app_named(const std::string& name, const std::optional<std::string>& /*folder*/) {
  if (!find_app_bundle(name)) return refuse("{} isn't on this Mac.", name);
  return refuse("Opening another app is on the Mac only.");
}

Json app_icons(const std::vector<std::string>& /*names*/) { return Json::object(); }

}  // namespace korvi
