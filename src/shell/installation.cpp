#include "shell/installation.hpp"

#include "base/environment.hpp"

namespace korvi {
namespace {

bool is_inside(const fs::path& path, const fs::path& folder) {
  std::error_code error;
  const auto real_folder = fs::canonical(folder, error);
  return !error && path.native().starts_with((real_folder / "").native());
}

}  // namespace

Installation find_installation() {
  std::error_code error;
  const auto executable = fs::read_symlink("/proc/self/exe", error);
  if (error) return {};

  // An AppImage's mount is gone once the program ends. The variables may also be inherited from another
  // program's AppImage, which started us: they count only when we run from inside the mount that they name.
  const auto image = environment_text("APPIMAGE").value_or("");
  const bool from_image = !image.empty() && is_inside(executable, environment_text("APPDIR").value_or(""));
  return {.program = from_image ? fs::path(image) : executable,
          .resources = executable.parent_path().parent_path() / "lib/korvi",
          .from_image = from_image};
}

}  // namespace korvi
