/*
 * Writes which app holds which sessions to a JSON file and tells the worker when that has changed.
 * The loop runs a scan and the write together on the blocking pool, then compares the text of the
 * apps with the text last reported. Sorting in ChatPlaces::add keeps that text the same when a
 * scan merely meets things in another order. A failed scan, write or message is not fatal: the
 * loop sleeps and tries again.
 */
#include "local_apps/chat_places.hpp"

#include <algorithm>
#include <cstdio>

#include "local_apps/claude_session.hpp"

namespace korvi {
namespace {

constexpr auto first_pause = 20s;
constexpr auto pause_between_passes = 60s;

struct ChatPlacesApp {
  std::string bundle;
  SessionIds codex;
  SessionIds layout;
  std::string name;
  SessionIds running;

  static constexpr auto fields =
      std::tuple{required("bundle", &ChatPlacesApp::bundle), required("codex", &ChatPlacesApp::codex),
                 required("layout", &ChatPlacesApp::layout), required("name", &ChatPlacesApp::name),
                 required("running", &ChatPlacesApp::running)};
};

// Times are milliseconds since 1970.
struct ChatPlaces {
  std::vector<ChatPlacesApp> apps;  // by bundle; equal ones in the order of the scan
  std::uint64_t at = 0;
  std::map<std::string, std::uint64_t> started;  // by Claude session
  std::optional<std::uint64_t> was;              // the "at" of the file that this one replaced

  static constexpr auto fields =
      std::tuple{required("apps", &ChatPlaces::apps), required("at", &ChatPlaces::at),
                 required("started", &ChatPlaces::started), optional("was", &ChatPlaces::was)};

  void add(LocalApp app) {
    // An app without a bundle has no key to be listed under, and one without sessions has nothing
    // to tell.
    if (!app.bundle || (app.running.empty() && app.codex.empty() && app.layout.empty())) return;
    for (const auto pid : app.pids)
      if (const auto session = read_claude_session(pid); session && session->started) {
        // try_emplace leaves an existing time alone, and the next line lowers it if needed: two
        // processes that run one session, started at 500 and 300, leave 300.
        auto& earliest = started.try_emplace(session->id, *session->started).first->second;
        earliest = std::min(earliest, *session->started);
      }
    for (auto* ids : {&app.codex, &app.layout, &app.running}) std::ranges::sort(*ids);
    // The upper bound lies behind equal bundles, which keeps them in scan order. It must be found
    // before the bundle is moved from below.
    const auto place = std::ranges::upper_bound(apps, *app.bundle, {}, &ChatPlacesApp::bundle);
    apps.insert(place, {std::move(*app.bundle), std::move(app.codex), std::move(app.layout), std::move(app.name),
                        std::move(app.running)});
  }
};

// A file that is missing, broken or without an unsigned "at" gives nothing, and the new file then
// has no "was".
std::optional<std::uint64_t> time_written(const fs::path& file) {
  const auto places = parse_json(read_file(file).value_or("")).value_or(Json());
  const auto& at = json_member(places, "at");
  if (!at.is_number_unsigned()) return std::nullopt;
  return at.get<std::uint64_t>();
}

}  // namespace

SystemResult<std::string> write_chat_places(std::vector<LocalApp> apps, std::chrono::system_clock::time_point now) {
  const auto file = home_dir() / "chat-places.json";
  const auto since_1970 = std::chrono::floor<std::chrono::milliseconds>(now.time_since_epoch());
  // The old file's time must be read here, before the rename below replaces that file. A clock set
  // before 1970 counts as 0.
  ChatPlaces places{.at = static_cast<std::uint64_t>(std::max(since_1970, 0ms).count()), .was = time_written(file)};
  for (auto& app : apps) places.add(std::move(app));

  // Written anew every minute, so not worth the sync of `replace_file`.
  const auto sibling = file.string() + ".tmp";
  if (const auto written = write_file(sibling, write_json(places)); !written) return std::unexpected(written.error());
  // The rename swaps the finished file in, so a reader meets the old text or the new one, not half
  // of either.
  if (std::rename(sibling.c_str(), file.c_str()) != 0) return system_failure();
  // Only the apps, because "at" differs from pass to pass and would make each text look new.
  return write_json(places.apps);
}

Task<> chat_places_loop(Worker& worker, std::function<std::vector<LocalApp>()> scan) {
  const auto pass = [&] -> SystemResult<std::string> {
    try {
      auto apps = scan();
      return write_chat_places(std::move(apps), worker.clock.calendar_now());
    } catch (const std::exception&) {
      // An exception from the scan becomes an ordinary failure here. Otherwise it would leave the
      // coroutine and end the loop.
      return system_failure(ECANCELED);  // the next pass may fare better
    }
  };

  std::optional<std::string> last;  // what the worker has been told
  co_await worker.clock.sleep(first_pause);
  for (;;) {
    const auto apps_text = co_await worker.tasks.blocking(pass);
    if (apps_text && *apps_text != last) {
      const auto told = co_await worker.runner.ask_worker_passport({"places"});
      // Kept only once the worker has been told, so a failed message is repeated after the next
      // pass even if the apps are unchanged.
      if (told) last = *apps_text;
    }
    co_await worker.clock.sleep(pause_between_passes);
  }
}

}  // namespace korvi
