// One download through the system's curl, read as it comes: the answer's head, then its body piece by piece.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "base/result.hpp"
#include "base/tasks.hpp"

namespace korvi {

struct Head {
  int status = 0;
  std::optional<std::uint64_t> length;  // as announced
};

struct Fetch {
  std::string address;
  std::string scheme;  // the address's, and the only one that a redirect may lead to
  std::optional<std::chrono::seconds> limit;
  // Either may end the download with a refusal, which the fetch then gives.
  std::function<Result<>(const Head&)> on_head;
  std::function<Result<>(std::string_view)> on_piece;
};

// Fails when curl could not reach the address, or when the body was cut off.
Task<Result<>> fetch(Fetch fetch);

}  // namespace korvi
