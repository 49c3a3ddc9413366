/*
 * Chooses the path of the approver's Unix socket and opens a listening socket there, handing back
 * an error when it can't bind, set the mode or listen.
 */
#include "approver/socket.hpp"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>

#include "base/environment.hpp"

namespace korvi {

fs::path approval_socket_path() {
  if (const auto chosen = environment_text("KORVI_APPROVER_SOCKET")) return *chosen;
  return home_dir() / "approver.sock";
}

SystemResult<Descriptor> listen_privately(const fs::path& path) {
  sockaddr_un address{.sun_family = AF_UNIX};
  // The size must stay below the array's, so that a zero byte of `address` still ends the text: a
  // path that would fill it exactly is refused too.
  if (path.native().size() >= sizeof address.sun_path) return system_failure(ENAMETOOLONG);
  path.native().copy(address.sun_path, sizeof address.sun_path);

  (void)create_folder(path.parent_path());
  std::error_code ignored;
  // `symlink_status` doesn't follow a link, so a link to a socket is left alone, and `bind` then
  // fails.
  if (fs::is_socket(fs::symlink_status(path, ignored))) (void)remove_file(path);

  // Nobody can connect before `listen`, so the mode is in place by the time that it matters.
  Descriptor socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
  if (!socket || ::bind(socket.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
      ::chmod(path.c_str(), 0600) != 0 || ::listen(socket.get(), SOMAXCONN) != 0)
    return system_failure();
  return socket;
}

}  // namespace korvi
