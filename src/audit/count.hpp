// Counting the whole log: once in full, and from then on only what was added.
#pragma once

#include <map>
#include <string>

#include "base/descriptor.hpp"
#include "base/result.hpp"

namespace korvi {

struct LogCount {
  std::uint64_t total = 0;
  std::map<std::string, std::string, std::less<>> last_by_app;
};

// Blocks, and is for one thread at a time.
class LogCounter {
 public:
  // Counts the whole lines of the open file. It starts over when that is another file than last time, or a shorter one.
  SystemResult<LogCount> count(Descriptor file);

 private:
  Descriptor file_;  // kept open, so that a new log cannot be given this one's inode
  std::uint64_t offset_ = 0;
  bool in_overlong_line_ = false;  // otherwise the offset is the start of a line
  LogCount count_;
};

}  // namespace korvi
