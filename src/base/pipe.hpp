// Reading and writing a pipe or a socket from a task.
#pragma once

#include <optional>
#include <string>

#include "base/result.hpp"
#include "base/tasks.hpp"

namespace korvi {

using Pipe = asio::posix::stream_descriptor;

Task<SystemResult<>> write_all(Pipe& pipe, std::string bytes);
Task<SystemResult<std::string>> read_all(Pipe& pipe);

class LineReader {
 public:
  explicit LineReader(Pipe pipe, std::size_t longest = std::string::npos) : pipe_(std::move(pipe)), longest_(longest) {}

  // The next line's bytes without "\n" or "\r\n"; the last line needs no line end.
  // Nothing at the end of the stream, after a failed read, or when a line outgrows `longest`.
  Task<std::optional<std::string>> next();

  Pipe& pipe() { return pipe_; }

 private:
  Pipe pipe_;
  std::size_t longest_;
  std::string buffer_;
  std::size_t start_ = 0;  // where the next line begins in the buffer
};

}  // namespace korvi
