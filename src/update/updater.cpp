/*
 * Carries an update from the question to the finished installation. `update_loop` calls
 * `check_for_update` on a timer; that lets one check run at a time through `checking_`, and leaves
 * the work to `check_and_download_update`, which asks the endpoint, downloads, verifies and
 * installs. An installed version is kept in `waiting_`, under `waiting_lock_`, and from then on no
 * further check is made. Verifying has to stay between the download and the installation, because
 * the installing code takes its bytes as verified.
 */
#include "update/updater.hpp"

#include <sys/utsname.h>

#include "base/log.hpp"
#include "base/url.hpp"
#include "update/fetch.hpp"
#include "update/install.hpp"
#include "update/release.hpp"
#include "update/signature.hpp"

namespace korvi {
namespace {

constexpr std::size_t longest_answer = 64 * 1024;
constexpr auto first_check = 8s;
// Six hours.
constexpr auto between_checks = 21'600s;

struct UpdateProgress {
  std::string version;
  std::uint64_t done = 0;
  std::optional<std::uint64_t> total;

  static constexpr auto fields =
      std::tuple{required("version", &UpdateProgress::version), required("done", &UpdateProgress::done),
                 required("total", &UpdateProgress::total)};
};

// Gives the kernel's name for the hardware, such as "x86_64", which goes into the address as the
// architecture.
std::string machine() {
  struct utsname names{};
  return ::uname(&names) == 0 ? names.machine : "unknown";
}

}  // namespace

UpdateSource update_source(const Context& context, UpdateSourceFrom from) {
  UpdateSource source{context.updater_endpoint, context.deployment.updater_public_key};
  if (from != UpdateSourceFrom::test_environment) return source;
  // The variable holds only the origin. The path template is added with its placeholders, which
  // `update_address` later fills in. Each of the two variables replaces its own half of the
  // source, and the other stays as built.
  if (const auto origin = environment_text("KORVI_TEST_UPDATE_ORIGIN"))
    source.endpoint = *origin + std::string(update_path_template);
  if (const auto key = environment_text("KORVI_TEST_UPDATE_KEY")) source.public_key = *key;
  return source;
}

// Gives the version that was installed, nothing when there is no newer one, or a refusal from
// whichever step failed.
Task<Result<std::optional<std::string>>> Updater::check_and_download_update() {
  if (!source_.public_key) co_return refuse("This build of Korvi has no update source, so it can't check for updates.");
  const auto key = read_public_key(*source_.public_key);
  if (!key) co_return refuse(key.error());
  const auto running = Version::parse(running_version_);
  const auto packaging = co_await find_packaging(installation_);
  const auto address = update_address(
      source_.endpoint,
      {"linux", machine(), running_version_, std::string(words_of(packaging)[std::to_underlying(packaging)])});
  // Parsed only after the placeholders have been filled in. Its scheme then binds the question,
  // the release's address and the download alike, so an https endpoint can't lead to a plain http
  // file.
  const auto endpoint = parse_url(address);
  if (!running || !endpoint || (endpoint->scheme != "https" && endpoint->scheme != "http"))
    co_return refuse("This build's update address is not a web address.");

  // The callbacks write into these by reference, which holds because `fetch` is awaited before
  // this frame goes on.
  std::string answer;
  int status = 0;
  const auto asked = co_await fetch({
      .address = address,
      .scheme = endpoint->scheme,
      .limit = 60s,
      .on_head = [&](const Head& head) -> Result<> {
        status = head.status;
        if (status < 200 || status > 299) return refuse("The update server answered with status {}.", status);
        return {};
      },
      .on_piece = [&](std::string_view piece) -> Result<> {
        // Checked before the piece is added, so the answer never grows past the limit.
        if (answer.size() + piece.size() > longest_answer) return refuse("The update server's answer is too long.");
        answer += piece;
        return {};
      },
  });
  if (!asked) co_return refuse(asked.error());
  // A 204 has no body, and the empty answer would be refused by `read_release` as malformed.
  if (status == 204) co_return std::nullopt;
  const auto release = read_release(answer, endpoint->scheme, *running);
  if (!release) co_return refuse(release.error());
  if (!*release) co_return std::nullopt;
  const auto& [version, url, signature] = **release;

  // Comes after the version check, so a copy that can't be replaced hears of it only when there is
  // something newer, and before the download, which would be for nothing.
  if (const auto installable = check_installable(packaging); !installable) co_return refuse(installable.error());
  const auto bytes = co_await download(version, url, endpoint->scheme);
  if (!bytes) co_return refuse(bytes.error());
  // Checks the same bytes in memory that are installed next.
  if (const auto verified = verify_release(*bytes, signature, *key, version); !verified)
    co_return refuse(verified.error());
  if (const auto installed = co_await install_release(packaging, installation_, *bytes); !installed)
    co_return refuse(installed.error());
  co_return version;
}

Task<Result<std::string>> Updater::download(const std::string& version, const std::string& url,
                                            const std::string& scheme) {
  // Announces the download before the server has answered, with 0 done and no total yet.
  events_.emit(update_downloading_event, UpdateProgress{.version = version});
  const std::string too_large = "The download is far larger than any release of Korvi, so it was stopped.";
  std::string bytes;
  std::optional<std::uint64_t> total;
  // Made in `on_head`, once the length is known; `on_piece` may use it unchecked because `fetch`
  // calls `on_head` first.
  std::optional<DownloadSteps> steps;
  const auto fetched = co_await fetch({
      .address = url,
      .scheme = scheme,
      .on_head = [&](const Head& head) -> Result<> {
        if (head.status < 200 || head.status > 299)
          return refuse("Download request failed with status: {}", head.status);
        // An unannounced length compares as smaller than any number and passes here. The count in
        // `on_piece` then keeps the limit, also when more comes than was announced.
        if (head.length > largest_download) return refuse(too_large);
        total = head.length;
        steps.emplace(total);
        return {};
      },
      .on_piece = [&](std::string_view piece) -> Result<> {
        if (bytes.size() + piece.size() > largest_download) return refuse(too_large);
        bytes += piece;
        if (steps->add(piece.size()))
          events_.emit(update_downloading_event, UpdateProgress{version, steps->done(), total});
        return {};
      },
  });
  if (!fetched) co_return refuse(fetched.error());
  co_return bytes;
}

Task<> Updater::update_loop() {
  co_await clock_.sleep(first_check);
  while (true) {
    const auto outcome = co_await check_for_update();
    // Asks for the waiting version and not for this outcome, so the loop ends as well when another
    // caller's check found the update.
    if (update_waiting()) co_return;
    if (!outcome) log_line("update check failed: {}", outcome.error());
    co_await clock_.sleep(between_checks);
  }
}

Task<Result<std::optional<std::string>>> Updater::check_for_update() {
  if (auto waiting = update_waiting()) co_return waiting;
  // Held until this function returns, so a second caller waits through the whole download and
  // installation.
  const auto turn = co_await checking_.lock();
  // Found by the check that held the turn before this one.
  if (auto waiting = update_waiting()) co_return waiting;
  // A refusal, or no newer version, leaves `waiting_` empty, so the next call checks afresh.
  auto outcome = co_await check_and_download_update();
  if (outcome && *outcome) {
    {
      // Released before the event goes out, so that a listener may call `update_waiting` without
      // blocking on this lock.
      const std::scoped_lock lock(waiting_lock_);
      waiting_ = **outcome;
    }
    events_.emit(update_ready_event, **outcome);
  }
  co_return outcome;
}

// Gives a copy made under the lock, so the caller can keep it while a check goes on.
std::optional<std::string> Updater::update_waiting() const {
  const std::scoped_lock lock(waiting_lock_);
  return waiting_;
}

}  // namespace korvi
