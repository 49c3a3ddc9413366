// Opening a link with the desktop's default handler.
#pragma once

#include "base/process.hpp"

namespace korvi {

// Tries the desktop's launchers in turn. It does not wait for one: a launcher may last as long as the browser.
inline SystemResult<> open_with_desktop(const Executor& executor, const std::string& link) {
  std::error_code failure;
  for (auto command : {build_command("xdg-open", {link}), build_command("gio", {"open", link}),
                       build_command("gnome-open", {link}), build_command("kde-open", {link})}) {
    command.input = command.output = command.errors = Stream::null;
    command.session = Session::own;
    const auto launcher = Child::start(executor, command);
    if (launcher) return {};
    failure = launcher.error();
  }
  return std::unexpected(failure);
}

}  // namespace korvi
