// Putting a verified release in place of the installed program.
#pragma once

#include <array>
#include <functional>
#include <string_view>

#include "base/process.hpp"
#include "shell/installation.hpp"

namespace korvi {

// How this copy was installed, which decides what the endpoint offers and how it is replaced.
enum class Packaging { appimage, deb, rpm, unknown };
constexpr auto words_of(Packaging) { return std::array<std::string_view, 4>{"appimage", "deb", "rpm", "unknown"}; }

// Decided from where the program runs: from inside an AppImage's mount (APPIMAGE and APPDIR, as `find_installation`
// reads them), or from an executable that dpkg, else rpm, counts as one of a package's files. Anything else is
// unknown, such as a copy built or unpacked by hand.
Task<Packaging> find_packaging(const Installation& installation);

// The folder that a package waits in for its installer: made 0700, and refused unless it is ours alone.
Result<fs::path> private_folder(const fs::path& folder);

// The system's installer for a package in `file`, run as root through pkexec.
Result<Command> installer_command(Packaging packaging, const fs::path& file,
                                  const std::function<bool(const fs::path&)>& exists = path_exists);

// Refuses, in a sentence, an installation that cannot be replaced.
Result<> check_installable(Packaging packaging);

// `bytes` must have been verified already.
Task<Result<>> install_release(Packaging packaging, const Installation& installation, const std::string& bytes);

}  // namespace korvi
