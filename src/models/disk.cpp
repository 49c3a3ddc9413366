/*
 * Finds the free room for models by running df on the folder that holds them, or will hold them,
 * and reading one number from its output. A step that fails gives nothing instead of a guess.
 */
#include "models/disk.hpp"

#include <charconv>
#include <sstream>

#include "base/files.hpp"
#include "base/process.hpp"
#include "base/text.hpp"

namespace korvi {
namespace {

// Before the first pull there may be no such folder yet; it will then be made in HOME.
std::optional<fs::path> models_folder() {
  const auto home = environment_text("HOME");
  if (!home) return std::nullopt;
  // A chosen folder that does not exist is passed over, because df fails on a missing path.
  if (const auto chosen = environment_text("OLLAMA_MODELS"); chosen && path_exists(*chosen)) return *chosen;
  if (auto usual = fs::path(*home) / ".ollama"; path_exists(usual)) return usual;
  return *home;
}

}  // namespace

std::optional<std::uint64_t> read_available_bytes(std::string_view output) {
  const auto lines = split(output, '\n');
  if (lines.size() < 2) return std::nullopt;
  std::istringstream columns{std::string(lines[1])};
  std::string skipped;
  std::string available;
  // The first line holds the headings. In the second, the fourth word counts: 300000 there gives
  // 307200000 bytes.
  if (!(columns >> skipped >> skipped >> skipped >> available)) return std::nullopt;
  // from_chars does not accept a leading plus sign.
  if (available.starts_with('+')) available.erase(0, 1);

  constexpr std::uint64_t block_size = 1024;
  std::uint64_t blocks = 0;
  const char* const end = available.data() + available.size();
  const auto [stop, error] = std::from_chars(available.data(), end, blocks);
  // Text after the digits is refused, and the limit is tested before the multiplication, which
  // would otherwise wrap round.
  if (error != std::errc{} || stop != end || blocks > UINT64_MAX / block_size) return std::nullopt;
  return blocks * block_size;
}

Task<std::optional<std::uint64_t>> ollama_disk_free() {
  const auto folder = models_folder();
  if (!folder) co_return std::nullopt;
  const auto run = co_await run_command({.program = "/bin/df", .arguments = {"-k", folder->string()}});
  if (!run || !run->status.success()) co_return std::nullopt;
  co_return read_available_bytes(run->output);
}

}  // namespace korvi
