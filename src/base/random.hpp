// Numbers that nobody can guess.
#pragma once

#include <cstdint>
#include <random>

namespace korvi {

inline std::uint64_t random_number() {
  std::random_device source("/dev/urandom");
  return std::uniform_int_distribution<std::uint64_t>()(source);
}

}  // namespace korvi
