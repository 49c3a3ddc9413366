// Failure as a value: its text is the sentence that the person reads.
#pragma once

#include <fmt/format.h>

#include <cerrno>
#include <expected>
#include <string>
#include <system_error>

namespace korvi {

template <class T = void>
using Result = std::expected<T, std::string>;

inline std::unexpected<std::string> refuse(std::string sentence) { return std::unexpected(std::move(sentence)); }

template <class First, class... Rest>
std::unexpected<std::string> refuse(fmt::format_string<First, Rest...> sentence, First&& first, Rest&&... rest) {
  return refuse(fmt::format(sentence, std::forward<First>(first), std::forward<Rest>(rest)...));
}

// A failure of the system, which the caller still has to put into a sentence.
template <class T = void>
using SystemResult = std::expected<T, std::error_code>;

inline std::unexpected<std::error_code> system_failure(int number = errno) {
  return std::unexpected(std::error_code(number, std::generic_category()));
}

}  // namespace korvi
