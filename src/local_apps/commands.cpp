/*
 * Finds an app's folder by name, and starts an app that a scan lists. open_local_app checks the
 * shape of the path, looks it up in a new scan, asks starter_of for the words to run, and then
 * watches the child for a short while before it reports success. The other two commands answer
 * without starting anything.
 */
#include "local_apps/commands.hpp"

#include "base/clock.hpp"
#include "base/environment.hpp"
#include "base/process.hpp"
#include "local_apps/starters.hpp"

namespace korvi {
namespace {

// An app that cannot open its window gives up sooner than this.
constexpr auto watch_time = 2s;

}  // namespace

std::optional<fs::path> find_app_bundle(std::string_view name) {
  // These tests come before the path is built, so that the name stays a single component under
  // Applications: "a/b" would reach into a deeper folder.
  if (name.empty() || name.size() > 60 || name.starts_with('.') || name.contains('/') || name.contains("..") ||
      name.contains('\0'))
    return std::nullopt;
  for (const auto& base : {std::string(), environment_text("HOME").value_or(""), std::string("/System")}) {
    fs::path bundle = fmt::format("{}/Applications/{}.app", base, name);
    std::error_code ignored;
    if (fs::is_directory(bundle, ignored)) return bundle;
  }
  return std::nullopt;
}

Task<Result<>> open_local_app(LocalAppScanner& scanner, Tasks& tasks, Clock& clock, std::string bundle) {
  if (bundle.size() > 1024 || !bundle.starts_with('/') || !bundle.ends_with(".app"))
    co_return refuse("That isn't an app.");
  const auto apps = co_await scanner.scan_local_apps();
  const auto app = std::ranges::find(apps, bundle, &LocalApp::bundle);
  if (app == apps.end()) co_return refuse("That app isn't running anything here.");

  const HostApp host{app->name, bundle};
  // Both calls block, one on files and one on `ps`, so they run off the coroutine's thread.
  // Without a process table the launcher entries alone are searched.
  const auto words =
      co_await tasks.blocking([&host] { return starter_of(host, read_process_table().value_or(ProcessTable{})); });
  if (!words)
    co_return refuse("Korvi can't start {} on this computer: no desktop entry starts it, and it isn't running.",
                     host.name);
  auto command = build_command(words->front(), {words->begin() + 1, words->end()});
  // With no pipes, which the app would inherit and hold open.
  command.input = command.output = command.errors = Stream::null;
  command.session = Session::own;
  const auto child = Child::start(co_await asio::this_coro::executor, command);
  if (!child) co_return refuse("Couldn't start {}: {}", host.name, child.error().message());
  // An app that hands its window to one that runs already ends at once, and well.
  const auto ended = co_await within(clock, watch_time, child->wait());
  // No result means that the child outlived the watch, which counts as started; only an end with
  // failure within those two seconds is refused.
  if (ended && !ended->success()) co_return refuse("{} didn't start.", host.name);
  co_return Result<>{};
}

Result<> open_app_named(const std::string& name, const std::optional<std::string>& /*folder*/) {
  if (!find_app_bundle(name)) return refuse("{} isn't on this computer.", name);
  return refuse("Korvi can't open another app on this computer.");
}

Json app_icons(const std::vector<std::string>& /*names*/) { return Json::object(); }

}  // namespace korvi
