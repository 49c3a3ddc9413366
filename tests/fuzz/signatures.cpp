// An update's minisign signature over a file, checked against a fixed key; and the key file itself.
#include "fuzz/fuzz.hpp"
#include "update/signature.hpp"

namespace {

// The public key of the seed signatures (tests/fuzz/corpus/signatures), base64 of its whole file.
constexpr std::string_view seed_key =
    "dW50cnVzdGVkIGNvbW1lbnQ6IG1pbmlzaWduIHB1YmxpYyBrZXkgMTNGNTk5OURGN0M4MUI2ClJXUzJnWHpmbVZrL0FiZzkxbU9zbEthMTJtbn"
    "k0SmQ2Qk5Xd3M0K1I4RUVEdzY4Q0tFMTNkb3RNCg==";

}  // namespace

KORVI_FUZZ_TARGET {
  using namespace korvi;
  static const auto key = read_public_key(seed_key).value();
  // The signature file first, then a line that is only "--", then the signed file.
  const auto text = fuzz::text_of(data, size);
  const auto mark = text.find("\n--\n");
  const auto minisig = text.substr(0, mark);
  const auto file = mark == std::string_view::npos ? std::string_view{} : text.substr(mark + 4);
  (void)verify_release(file, minisig, key, "0.2.0");
  (void)read_public_key(minisig);
  return 0;
}
