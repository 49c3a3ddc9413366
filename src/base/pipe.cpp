#include "base/pipe.hpp"

#include <array>

namespace korvi {

Task<SystemResult<>> write_all(Pipe& pipe, std::string bytes) {
  const auto [error, count] = co_await asio::async_write(pipe, asio::buffer(bytes), with_error);
  if (error) co_return system_failure(error.value());
  co_return SystemResult<>{};
}

Task<SystemResult<std::string>> read_all(Pipe& pipe) {
  std::string bytes;
  const auto [error, count] = co_await asio::async_read(pipe, asio::dynamic_buffer(bytes), with_error);
  if (error != asio::error::eof) co_return system_failure(error.value());
  co_return bytes;
}

Task<std::optional<std::string>> LineReader::next() {
  auto end = buffer_.find('\n', start_);
  while (end == std::string::npos) {
    buffer_.erase(0, std::exchange(start_, 0));
    if (buffer_.size() > longest_) co_return std::nullopt;
    std::array<char, 8192> block;
    const auto [error, count] = co_await pipe_.async_read_some(asio::buffer(block), with_error);
    if (error == asio::error::eof && !buffer_.empty()) co_return std::exchange(buffer_, {});
    if (error) co_return std::nullopt;
    buffer_.append(block.data(), count);
    end = buffer_.find('\n', buffer_.size() - count);
  }
  auto line = buffer_.substr(start_, end - start_);
  start_ = end + 1;
  if (line.ends_with('\r')) line.pop_back();
  co_return line;
}

}  // namespace korvi
