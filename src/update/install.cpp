/*
 * Finds out how the running copy was installed and replaces it in the matching way.
 * `find_packaging` asks the package databases, and its answer steers the rest: `install_release`
 * writes an AppImage over the old one itself, but gives a deb or rpm to `run_installer`. That one
 * keeps the package in a private folder, has `installer_command` choose a program, and runs it
 * through pkexec. Failures come back as sentences that can be shown to a person.
 */
#include "update/install.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include "base/text.hpp"

namespace korvi {
namespace {

// One row of the table below. Rows for the same packaging stand in order of preference, as the
// first whose program exists is taken.
struct Installer {
  Packaging packaging;
  fs::path program;
  std::vector<std::string> arguments;  // the package's path follows
};

// apt-get and dnf also fetch what the new version depends on, so they come first.
const Installer installers[] = {
    {Packaging::deb, "/usr/bin/apt-get", {"install", "--yes"}},
    {Packaging::deb, "/usr/bin/dpkg", {"--install"}},
    {Packaging::rpm, "/usr/bin/dnf", {"install", "--assumeyes"}},
    {Packaging::rpm, "/usr/bin/rpm", {"--upgrade"}},
};

// Only the exit status counts. A query program that can't be started also means no, so a system
// without dpkg goes on to ask rpm.
Task<bool> owns(std::string program, std::vector<std::string> arguments) {
  const auto run = co_await run_command(build_command(std::move(program), std::move(arguments)));
  co_return run && run->status.success();
}

std::string last_line(std::string_view text) { return std::string(trim(split(trim(text), '\n').back())); }

Task<Result<>> run_installer(Packaging packaging, const std::string& bytes) {
  const auto folder = private_folder(home_dir() / "updates");
  if (!folder) co_return refuse(folder.error());
  // The installer gets this path as an argument, and the ending tells it what kind of package it
  // is.
  const auto file = *folder / (packaging == Packaging::deb ? "release.deb" : "release.rpm");
  if (const auto written = write_file(file, bytes); !written)
    co_return refuse("Couldn't keep the update: {}", written.error().message());
  const auto command = installer_command(packaging, file);
  if (!command) co_return refuse(command.error());
  // The file has to stay until the installer has ended. It is removed before the result is looked
  // at, so a failed or declined installation doesn't leave it behind either.
  const auto run = co_await run_command(*command);
  (void)remove_file(file);
  if (!run) co_return refuse("Couldn't start pkexec: {}", run.error().message());
  // pkexec's own: the person dismissed the prompt, or may not act as root.
  if (run->status.code == 126 || run->status.code == 127)
    co_return refuse("The update was not installed: permission to install it was not given.");
  if (!run->status.success())
    co_return refuse("The package installer failed: {}", last_line(run->errors + "\n" + run->status.describe()));
  co_return Result<>{};
}

}  // namespace

Task<Packaging> find_packaging(const Installation& installation) {
  // Comes before the queries, which are about installed files and know nothing of a program inside
  // an image.
  if (installation.from_image) co_return Packaging::appimage;
  if (installation.program.empty()) co_return Packaging::unknown;
  const auto path = installation.program.string();
  // dpkg is asked first, so a path that both databases claim counts as deb.
  if (co_await owns("dpkg-query", {"--search", path})) co_return Packaging::deb;
  if (co_await owns("rpm", {"--query", "--file", path})) co_return Packaging::rpm;
  co_return Packaging::unknown;
}

Result<fs::path> private_folder(const fs::path& folder) {
  const auto refused = refuse("The folder for updates is not private, so the update was not kept.");
  if (const auto made = create_folder(folder); !made)
    return refuse("Couldn't make a folder for updates: {}", made.error().message());
  struct stat facts{};
  // `lstat` looks at the entry itself, so a symbolic link is refused even when it leads to a
  // proper folder. The owner is compared with the effective user, the one that files are written
  // as.
  if (::lstat(folder.c_str(), &facts) != 0 || !S_ISDIR(facts.st_mode) || facts.st_uid != ::geteuid()) return refused;
  // Any right for group or others is taken away: 0755 & 077 is 055, so the mode is set to 0700,
  // while a folder that has 0700 is left alone. A folder whose mode can't be changed is refused.
  if ((facts.st_mode & 077) != 0 && ::chmod(folder.c_str(), 0700) != 0) return refused;
  return folder;
}

Result<Command> installer_command(Packaging packaging, const fs::path& file,
                                  const std::function<bool(const fs::path&)>& exists) {
  // For a deb where apt-get is missing and dpkg is there, this gives pkexec /usr/bin/dpkg
  // --install and the file's path. AppImages and unknown copies have no row, so they end in the
  // refusal below.
  for (const auto& installer : installers) {
    if (installer.packaging != packaging || !exists(installer.program)) continue;
    std::vector<std::string> arguments{installer.program.string()};
    arguments.insert(arguments.end(), installer.arguments.begin(), installer.arguments.end());
    arguments.push_back(file.string());
    return build_command("pkexec", std::move(arguments));
  }
  // The enum's value is the index, so `words_of` must keep the order of `Packaging`.
  return refuse("This system has no installer for {} packages, so the update was not installed.",
                words_of(packaging)[std::to_underlying(packaging)]);
}

// Judges the kind only. Whether an installer for a deb or rpm is present shows later, in
// `installer_command`.
Result<> check_installable(Packaging packaging) {
  if (packaging != Packaging::unknown) return {};
  return refuse(
      "This copy of Korvi was not installed from a package or an AppImage, so it can't update itself. "
      "Install the new version the way you installed this one.");
}

Task<Result<>> install_release(Packaging packaging, const Installation& installation, const std::string& bytes) {
  switch (packaging) {
    case Packaging::appimage: {
      // Through the link, if it is one, so that the link goes on to name the new image.
      std::error_code error;
      const auto image = fs::canonical(installation.program, error);
      if (error) co_return refuse("Couldn't find the AppImage to replace: {}", error.message());
      // An AppImage is started directly, so the new file needs its execute bits.
      if (const auto replaced = replace_file(image, bytes, 0755); !replaced)
        co_return refuse("Couldn't replace the AppImage: {}", replaced.error().error.message());
      co_return Result<>{};
    }
    case Packaging::deb:
    case Packaging::rpm:
      co_return co_await run_installer(packaging, bytes);
    // Leaves the switch for the check below, which has a refusal for just this value.
    case Packaging::unknown:
      break;
  }
  co_return check_installable(packaging);
}

}  // namespace korvi
