/*
 * Hides the main window while a dialog is open and shows it again afterwards only if it was
 * visible before. Folder and file requests both go through `choose`, which hops to the main thread
 * for window work and awaits the dialogs in between.
 */
#include "shell/desktop_chooser.hpp"

#include "base/log.hpp"
#include "base/text.hpp"
#include "shell/main_thread.hpp"

namespace korvi {
namespace {

// Apps get to work in this folder, so its name is never altered into that of another.
Result<std::string> usable_folder(std::string path) {
  if (!is_utf8(path)) return refuse("That folder's path has characters Korvi can't read. Rename it or choose another.");
  while (path.ends_with('/')) path.pop_back();
  // By now `/` has become empty and `C:/` has become `C:`, while `/home/a/` passes as `/home/a`.
  if (path.empty() || path.ends_with(':'))
    return refuse("The top of the disk isn't a folder this machine will work in.");
  return path;
}

}  // namespace

Task<Result<std::optional<std::string>>> DesktopChooser::choose_folder() {
  auto path = co_await choose({.kind = DialogRequest::Kind::folder, .title = "Choose the folder Korvi may work in"});
  if (!path) co_return std::nullopt;
  co_return usable_folder(std::move(*path));
}

Task<std::optional<std::string>> DesktopChooser::choose_file(std::string title, FileFilter filter) {
  // Read before `choose` hides the window, because hiding can end the handle.
  auto parent = co_await ask_main_thread<std::string>(loop_, [this](auto resume) { resume(window_.native_handle()); });
  co_return co_await choose({.title = std::move(title), .filter = std::move(filter), .parent = std::move(parent)});
}

Task<std::optional<std::string>> DesktopChooser::choose(DialogRequest request) {
  const bool was_visible = co_await ask_main_thread<bool>(loop_, [this](auto resume) {
    const bool visible = window_.is_visible();
    if (visible) window_.hide();
    resume(visible);
  });

  // Passed as a copy, since the fallback may still need the request.
  auto outcome = co_await dialog_.open(request);
  if (!outcome) {
    const auto first_failure = std::move(outcome.error());
    outcome = co_await fallback_.open(std::move(request));
    if (!outcome) log_line("no file dialog: {}; {}", first_failure, outcome.error());
  }

  // Posted without waiting, so the caller may resume before the window is back.
  if (was_visible) loop_.post([this] { window_.show(); });
  co_return outcome.value_or(std::nullopt);
}

}  // namespace korvi
