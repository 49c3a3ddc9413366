// Minisign signatures, checked with libsodium: the legacy form over the file ("Ed"), and the form over its
// BLAKE2b-512 hash ("ED"). Both sign the trusted comment as well.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "base/result.hpp"

namespace korvi {

struct PublicKey {
  std::array<unsigned char, 8> id{};
  std::array<unsigned char, 32> key{};
};

// From the base64 text of a minisign public-key file: its comment line, then its key line.
Result<PublicKey> read_public_key(std::string_view base64_file);

// Whether the key's owner signed exactly these bytes as this version.
Result<> verify_release(std::string_view file, std::string_view minisig, const PublicKey& key,
                        std::string_view version);

}  // namespace korvi
