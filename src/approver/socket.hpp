// The listening socket, which only this user can reach.
#pragma once

#include "base/descriptor.hpp"
#include "base/files.hpp"

namespace korvi {

// KORVI_APPROVER_SOCKET, or else "approver.sock" in the home folder.
fs::path approval_socket_path();

// Non-blocking. It takes the place of an earlier run's socket, but of no other kind of file.
SystemResult<Descriptor> listen_privately(const fs::path& path);

}  // namespace korvi
