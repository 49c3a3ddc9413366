// What the update server announces, and the rules for reading it. No I/O here.
//
// The endpoint answers a GET with 204 when there is nothing newer, or with 200 and this record:
//
//   {"version": "0.2.0",
//    "url": "https://korvi.example/files/korvi_0.2.0_amd64.deb",
//    "signature": "untrusted comment: …\nRUQ…\ntrusted comment: version:0.2.0\n…\n"}
//
// `signature` is the whole text of the release file's .minisig, made with the deployment's key. Its trusted comment
// must hold the word "version:" followed by the announced version, so that an older signed release cannot be
// announced as a newer one. `url` uses the endpoint's own scheme.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/record.hpp"
#include "base/version.hpp"

namespace korvi {

inline constexpr std::string_view update_path_template =
    "/download/update/{{target}}/{{arch}}/{{current_version}}?bundle={{bundle_type}}";

struct Release {
  std::string version;
  std::string url;
  std::string signature;

  static constexpr auto fields = std::tuple{required("version", &Release::version), required("url", &Release::url),
                                            required("signature", &Release::signature)};
};

// Nothing when the release is no newer than the running version.
Result<std::optional<Release>> read_release(std::string_view answer, std::string_view scheme, const Version& running);

// What the endpoint is told of this copy.
struct UpdateQuery {
  std::string target;
  std::string arch;
  std::string current_version;
  std::string bundle_type;
};

// Each placeholder, as written or percent-encoded, replaced by its encoded value.
std::string update_address(std::string_view endpoint, const UpdateQuery& query);

// When the next progress event is due.
class DownloadSteps {
 public:
  explicit DownloadSteps(std::optional<std::uint64_t> total);

  // Whether an event is due now that this piece has come.
  bool add(std::uint64_t piece);

  std::uint64_t done() const { return done_; }

 private:
  std::uint64_t step_;
  std::uint64_t done_ = 0;
  std::uint64_t reported_ = 0;
};

}  // namespace korvi
