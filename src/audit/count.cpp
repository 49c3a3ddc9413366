/*
 * Counts the log block by block, and carries on at the next call where the last one stopped. The
 * offset and the counts belong to the file held in `file_`, so they are reset together. An
 * unfinished last line isn't counted yet: unless it is overlong, the offset stays at its start and
 * the next call reads it again.
 */
#include "audit/count.hpp"

#include <sys/stat.h>

#include <cstring>

#include "audit/line.hpp"

namespace korvi {
namespace {

constexpr std::size_t block_size = 65'536;

// A longer line is counted without being read, which keeps the memory constant.
constexpr std::size_t longest_read_line = 4 << 20;

void count_line(LogCount& count, StampReader& stamps, std::string_view line) {
  if (!skip_audit_line(line)) ++count.total;
  const auto* stamp = stamps.read_stamp(line);
  if (stamp == nullptr) return;
  const auto last = count.last_by_app.find(stamp->app_id);
  if (last == count.last_by_app.end()) count.last_by_app.emplace(stamp->app_id, stamp->at);
  else if (stamp->at > last->second) last->second = stamp->at;
}

}  // namespace

SystemResult<LogCount> LogCounter::count(Descriptor file) {
  struct stat now{};
  struct stat before{};
  if (::fstat(file.get(), &now) != 0) return system_failure();
  const auto size = static_cast<std::uint64_t>(now.st_size);
  const bool same = ::fstat(file_.get(), &before) == 0 && before.st_dev == now.st_dev && before.st_ino == now.st_ino;
  if (!same || size < offset_) *this = {};
  file_ = std::move(file);

  StampReader stamps;
  std::string buffer;
  std::size_t carried = 0;  // the start of a line that the last block cut
  for (auto position = offset_; position < size;) {
    // The padding lies past the bytes read, because `read_stamp` needs readable memory after the
    // last line.
    buffer.resize(carried + block_size + StampReader::padding);
    const auto read =
        ::pread(file_.get(), &buffer[carried], std::min(block_size, size - position), static_cast<off_t>(position));
    if (read <= 0) break;
    position += read;

    std::string_view rest(buffer.data(), carried + read);
    // The carried bytes are known to hold no line end, so the first search skips them.
    for (auto end = rest.find('\n', carried); end != std::string_view::npos; end = rest.find('\n')) {
      // The end of an overlong line counts as an empty line: one more in the total, and no stamp.
      count_line(count_, stamps, std::exchange(in_overlong_line_, false) ? "" : rest.substr(0, end));
      rest.remove_prefix(end + 1);
    }
    if (rest.size() > longest_read_line) in_overlong_line_ = true;
    carried = in_overlong_line_ ? 0 : rest.size();
    // With 100 bytes read and the last line end at byte 79, 20 are carried and the offset is 80.
    offset_ = position - carried;
    std::memmove(buffer.data(), rest.data(), carried);
  }
  return count_;
}

}  // namespace korvi
