#include "base/files.hpp"

#include <fcntl.h>

#include <array>

#include "base/descriptor.hpp"

namespace korvi {
namespace {

SystemResult<> write_all(const Descriptor& file, std::string_view content) {
  while (!content.empty()) {
    const auto written = ::write(file.get(), content.data(), content.size());
    if (written >= 0) content.remove_prefix(static_cast<std::size_t>(written));
    else if (errno != EINTR) return system_failure();
  }
  return {};
}

Descriptor open_new(const fs::path& path, mode_t mode) {
  return Descriptor(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode));
}

SystemResult<> write_new_synced(const fs::path& path, std::string_view content, mode_t mode) {
  // A leftover would keep its own mode, and a link would be followed.
  ::unlink(path.c_str());
  const auto file = open_new(path, mode);
  if (!file) return system_failure();
  if (auto written = write_all(file, content); !written) return written;
  if (::fsync(file.get()) != 0) return system_failure();
  return {};
}

}  // namespace

bool path_exists(const fs::path& path) {
  std::error_code ignored;
  return fs::exists(path, ignored);
}

std::optional<fs::file_time_type> modification_time(const fs::path& path) {
  std::error_code error;
  const auto time = fs::last_write_time(path, error);
  if (error) return std::nullopt;
  return time;
}

SystemResult<std::string> read_file(const fs::path& path) {
  const Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (!file) return system_failure();
  std::string content;
  std::array<char, 16384> block;
  while (const auto count = ::read(file.get(), block.data(), block.size())) {
    if (count > 0) content.append(block.data(), static_cast<std::size_t>(count));
    else if (errno != EINTR) return system_failure();
  }
  return content;
}

SystemResult<> write_file(const fs::path& path, std::string_view content) {
  const Descriptor file(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
  if (!file) return system_failure();
  return write_all(file, content);
}

SystemResult<> create_file(const fs::path& path, std::string_view content, mode_t mode) {
  const auto file = open_new(path, mode);
  if (!file) return system_failure();
  return write_all(file, content);
}

SystemResult<> create_folder(const fs::path& path) {
  std::error_code error;
  // The empty path is the working folder, which is there.
  if (!path.empty()) fs::create_directories(path, error);
  if (error) return std::unexpected(error);
  return {};
}

SystemResult<> remove_file(const fs::path& path) {
  if (::unlink(path.c_str()) != 0 && errno != ENOENT) return system_failure();
  return {};
}

std::expected<void, ReplaceFailure> replace_file(const fs::path& path, std::string_view content, mode_t mode) {
  const auto sibling = fs::path(path).replace_extension(fmt::format("tmp{}", ::getpid()));
  const auto give_up = [&](ReplaceFailure::Step step, std::error_code error) {
    ::unlink(sibling.c_str());
    return std::unexpected(ReplaceFailure{step, error});
  };
  if (const auto written = write_new_synced(sibling, content, mode); !written)
    return give_up(ReplaceFailure::Step::write, written.error());
  if (::rename(sibling.c_str(), path.c_str()) != 0)
    return give_up(ReplaceFailure::Step::rename, system_failure().error());
  // So that a power cut does not undo the rename. The new file is in force by now, so a failure here is not reported.
  const Descriptor folder(::open((path.parent_path() / ".").c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (folder) ::fsync(folder.get());
  return {};
}

}  // namespace korvi
