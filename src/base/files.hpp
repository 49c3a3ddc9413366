// Whole files: reading, writing, and replacing in one step.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "base/result.hpp"

namespace korvi {

namespace fs = std::filesystem;

// Whether the metadata can be read, following links.
bool path_exists(const fs::path& path);

// Nothing when the metadata cannot be read.
std::optional<fs::file_time_type> modification_time(const fs::path& path);

SystemResult<std::string> read_file(const fs::path& path);

// Creates or truncates the file. Its folder must exist.
SystemResult<> write_file(const fs::path& path, std::string_view content);

// Creates the file, which must not be there yet. A link in its place is not followed: that too is a file that is there.
SystemResult<> create_file(const fs::path& path, std::string_view content, mode_t mode = 0666);

// With all missing parents.
SystemResult<> create_folder(const fs::path& path);

// A file that is already gone is no failure.
SystemResult<> remove_file(const fs::path& path);

struct ReplaceFailure {
  enum class Step { write, rename } step;
  std::error_code error;
};

// Writes and syncs a sibling, then renames it: whatever happens, the path holds the old content or the new.
// The sibling is named after the process, so calls for one path must not overlap.
std::expected<void, ReplaceFailure> replace_file(const fs::path& path, std::string_view content, mode_t mode = 0666);

}  // namespace korvi
