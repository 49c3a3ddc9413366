// Updates: asking the endpoint, downloading with progress, verifying, installing, and the version that then waits.
#pragma once

#include <mutex>

#include "base/clock.hpp"
#include "shell/context.hpp"
#include "shell/events.hpp"
#include "shell/installation.hpp"

namespace korvi {

inline constexpr std::string_view update_ready_event = "korvi://update-ready";
inline constexpr std::string_view update_downloading_event = "korvi://update-downloading";

struct UpdateSource {
  std::string endpoint;                   // with the placeholders of `update_path_template`
  std::optional<std::string> public_key;  // nothing: this build has no update source
};

// Which source a build honours. Only a build for the window tests reads one from its environment.
enum class UpdateSourceFrom { deployment, test_environment };

// The deployment's endpoint and key. For the window tests' build, KORVI_TEST_UPDATE_ORIGIN and KORVI_TEST_UPDATE_KEY
// stand in for them: the release build has no way to read either.
UpdateSource update_source(const Context& context, UpdateSourceFrom from);

// For the task thread, but for `update_waiting`.
class Updater {
 public:
  Updater(UpdateSource source, std::string_view running_version, const Installation& installation, Events& events,
          Clock& clock)
      : source_(std::move(source)),
        running_version_(running_version),
        installation_(installation),
        events_(events),
        clock_(clock) {}

  // The version that is now installed and takes effect at the next start, or nothing when there is no newer one.
  Task<Result<std::optional<std::string>>> check_and_download_update();

  // From start until an update waits.
  Task<> update_loop();

  // The panel's check: the waiting version without a check, else a check's outcome.
  Task<Result<std::optional<std::string>>> check_for_update();

  // From any thread.
  std::optional<std::string> update_waiting() const;

  // Beyond this, a download is taken for an endless one.
  std::uint64_t largest_download = 1024ULL * 1024 * 1024;

 private:
  Task<Result<std::string>> download(const std::string& version, const std::string& url, const std::string& scheme);

  UpdateSource source_;
  std::string running_version_;
  const Installation& installation_;
  Events& events_;
  Clock& clock_;

  // Two checks at once would install twice, and one after an update waits would announce it again.
  AsyncMutex checking_;
  mutable std::mutex waiting_lock_;
  std::optional<std::string> waiting_;
};

}  // namespace korvi
