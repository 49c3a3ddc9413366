/*
 * Reads a minisign public key and checks a release against a minisign signature. `verify_release`
 * goes from shape to meaning: the four lines and their sizes, the key's id, the signature over the
 * file, the one over the trusted comment, and last the version named in that comment. The order
 * matters, since the comment's words count for nothing until its signature has been checked. Both
 * entry points start libsodium themselves, which may be done repeatedly.
 */
#include "update/signature.hpp"

#include <sodium.h>

#include <optional>
#include <string>
#include <vector>

#include "base/text.hpp"

namespace korvi {
namespace {

constexpr auto not_signed = "The update's signature is not a minisign signature, so it was not installed.";

// Decoded bytes are fewer than their base64 characters, so the text's size is room enough, and the
// rest is cut off afterwards. No characters are ignored: a space or line break inside makes it
// fail.
std::optional<std::string> from_base64(std::string_view text) {
  std::string bytes(text.size(), '\0');
  std::size_t length = 0;
  if (sodium_base642bin(reinterpret_cast<unsigned char*>(bytes.data()), bytes.size(), text.data(), text.size(), nullptr,
                        &length, nullptr, sodium_base64_VARIANT_ORIGINAL) != 0)
    return std::nullopt;
  bytes.resize(length);
  return bytes;
}

const unsigned char* bytes_of(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }

// libsodium is told no length for the signature or the key and reads 64 and 32 bytes, so callers
// must have checked the signature's size before.
bool verifies(std::string_view signature, std::string_view message, const PublicKey& key) {
  return crypto_sign_verify_detached(bytes_of(signature), bytes_of(message), message.size(), key.key.data()) == 0;
}

// The lines without their line ends, and without the empty one after the last.
std::vector<std::string_view> lines_of(std::string_view text) {
  // The lines are views into `text`, which must outlive them.
  auto lines = split(text, '\n');
  for (auto& line : lines)
    if (line.ends_with('\r')) line.remove_suffix(1);
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  return lines;
}

// The trusted comment's words are "key:value"; exactly one names the version.
std::optional<std::string_view> signed_version(std::string_view comment) {
  std::optional<std::string_view> found;
  for (const auto word : split(comment, ' ')) {
    if (!word.starts_with("version:")) continue;
    // A second version word makes the comment ambiguous, so "version:0.1.0 version:0.2.0" names
    // none.
    if (found) return std::nullopt;
    // Skips the 8 characters of "version:".
    found = word.substr(8);
  }
  return found;
}

}  // namespace

Result<PublicKey> read_public_key(std::string_view base64_file) {
  if (sodium_init() < 0) return refuse("The signature library could not start.");
  const auto unreadable = refuse("This build's update key is not a minisign public key.");
  // There are two layers of base64: the whole key file is encoded once more, and its second line
  // is base64 by itself.
  const auto file = from_base64(trim(base64_file));
  if (!file) return unreadable;
  const auto lines = lines_of(*file);
  if (lines.size() != 2 || !lines[0].starts_with("untrusted comment:")) return unreadable;
  const auto line = from_base64(trim(lines[1]));
  // The 42 bytes are 2 for the algorithm, 8 for the key's id and 32 for the key, copied from
  // offsets 2 and 10 below.
  if (!line || line->size() != 42 || !line->starts_with("Ed")) return unreadable;
  PublicKey key;
  std::copy_n(line->begin() + 2, 8, key.id.begin());
  std::copy_n(line->begin() + 10, 32, key.key.begin());
  return key;
}

Result<> verify_release(std::string_view file, std::string_view minisig, const PublicKey& key,
                        std::string_view version) {
  if (sodium_init() < 0) return refuse("The signature library could not start.");
  if (trim(minisig).empty()) return refuse("The update is not signed, so it was not installed.");
  const auto lines = lines_of(minisig);
  constexpr std::string_view trusted = "trusted comment: ";
  if (lines.size() != 4 || !lines[0].starts_with("untrusted comment:") || !lines[2].starts_with(trusted))
    return refuse(not_signed);
  const auto signature = from_base64(lines[1]);
  const auto global = from_base64(lines[3]);
  // The first signature is 2 bytes of algorithm, 8 of key id and 64 of signature; the second is a
  // bare 64. The fixed offsets below rely on this check.
  if (!signature || signature->size() != 74 || !global || global->size() != 64) return refuse(not_signed);

  const std::string_view algorithm = std::string_view(*signature).substr(0, 2);
  if (algorithm != "Ed" && algorithm != "ED") return refuse(not_signed);
  // The id only says which key was meant, and gives a clearer refusal than a failed signature
  // would. The proof is in `verifies`.
  if (!std::ranges::equal(std::string_view(*signature).substr(2, 8), key.id,
                          [](char left, unsigned char right) { return static_cast<unsigned char>(left) == right; }))
    return refuse("The update was signed with a key that this build does not trust, so it was not installed.");

  const auto signed_part = std::string_view(*signature).substr(10);
  std::string hash;
  // For "ED" the signature covers the 64-byte hash instead of the file, made without a key.
  if (algorithm == "ED") {
    hash.resize(crypto_generichash_BYTES_MAX);
    crypto_generichash(reinterpret_cast<unsigned char*>(hash.data()), hash.size(), bytes_of(file), file.size(), nullptr,
                       0);
  }
  if (!verifies(signed_part, algorithm == "ED" ? std::string_view(hash) : file, key))
    return refuse("The update's signature does not match what was downloaded, so it was not installed.");

  const auto comment = lines[2].substr(trusted.size());
  // The second signature covers the first one's 64 bytes followed by the comment, without its
  // "trusted comment: " prefix. That ties the comment to this file, so one from another release
  // can't be put in its place.
  if (!verifies(*global, std::string(signed_part) + std::string(comment), key))
    return refuse("The update's trusted comment does not match its signature, so it was not installed.");
  // Compared as text, so "0.2" is not "0.2.0". A comment that names no version, or two, gives
  // nothing, which equals no version and is refused.
  if (signed_version(comment) != version)
    return refuse("The update's signature is not for version {}, so it was not installed.", version);
  return {};
}

}  // namespace korvi
