// The room that is left for local models.
#pragma once

#include <cstdint>
#include <optional>

#include "base/tasks.hpp"

namespace korvi {

// The free bytes of the file system that holds the local runtime's models; nothing when that cannot be found out.
Task<std::optional<std::uint64_t>> ollama_disk_free();

// The available bytes in the output of "df -k".
std::optional<std::uint64_t> read_available_bytes(std::string_view output);

}  // namespace korvi
