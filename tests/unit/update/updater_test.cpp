/*
 * Runs the updater from the question to the installed file against a local HTTP server, with files
 * signed by minisign and a clock that the test moves. The fixture starts with a well-signed 0.2.0
 * on offer to a program at 0.1.47, and each test changes what it is about. serve() sets the
 * announcement and the file, make_updater() points an updater at the server, and the checks look
 * at the answer, the program file, the events and the requests. A check that downloads makes two
 * requests, one for the announcement and one for the file.
 */
#include "update/updater.hpp"

#include <sys/stat.h>
#include <sys/utsname.h>

#include "base/process.hpp"
#include "support/fakes.hpp"
#include "support/http_server.hpp"
#include "support/sandbox.hpp"
#include "update/install.hpp"
#include "update/release.hpp"

namespace korvi {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Response = HttpServer::Response;

// The two kinds of minisign signature: hashed signs a digest of the file, legacy the file's own
// bytes.
enum class Form { hashed, legacy };

using Answer = Result<std::optional<std::string>>;
// Both of these are successes. A check that went wrong gives an error instead of an empty
// optional.
const Answer found_new = std::optional<std::string>("0.2.0");
const Answer no_update = std::optional<std::string>();

constexpr std::string_view endpoint_path = "/download/update/linux/";
const std::string new_program = "#!/bin/sh\necho 0.2.0\n";

class UpdaterTest : public Sandbox {
 protected:
  UpdaterTest() {
    // The order matters: make_key() runs minisign and base64, and sign() needs the key that it
    // leaves behind.
    for (const auto* program : {"curl", "minisign", "base64"}) install_system_program(program);
    key = make_key("trusted");
    write_file(image, "old").value();
    serve("0.2.0", {.body = new_program}, sign(new_program, "0.2.0"));
  }

  // A program that fails also fails the test, with its error output as the message.
  std::string output_of(const std::string& program, std::vector<std::string> arguments) {
    const auto ran = run(run_command(build_command(program, std::move(arguments)))).value();
    EXPECT_TRUE(ran.status.success()) << ran.errors;
    return ran.output;
  }

  // The base64 text of its public-key file, as a deployment gives it.
  std::string make_key(const std::string& name) {
    const auto secret = root / (name + ".key");
    // -W makes a key without a password, so no prompt can hold up the test.
    output_of("minisign", {"-G", "-W", "-p", (root / (name + ".pub")).string(), "-s", secret.string()});
    // -w0 keeps the text on one line, where base64 would otherwise wrap it.
    return output_of("base64", {"-w0", (root / (name + ".pub")).string()});
  }

  // Gives the text of a minisign signature whose trusted comment names the version. The updater
  // compares that version with the announced one, so tests can make the two differ.
  std::string sign(std::string_view bytes, const std::string& version, Form form = Form::hashed,
                   const std::string& signer = "trusted") {
    const auto file = root / "signed";
    write_file(file, bytes).value();
    std::vector<std::string> arguments{"-S",          "-s", (root / (signer + ".key")).string(), "-m",
                                       file.string(), "-t", "timestamp:1 version:" + version};
    if (form == Form::legacy) arguments.emplace_back("-l");
    output_of("minisign", arguments);
    // minisign leaves the signature beside the signed file, under the same name with `.minisig`
    // added.
    return read_file(root / "signed.minisig").value();
  }

  // The endpoint announces this release, and serves its file.
  void serve(const std::string& version, Response file, const std::string& signature) {
    announced = {.body = write_json(
                     Json{{"version", version}, {"url", server.origin() + "/files/korvi"}, {"signature", signature}})};
    served = std::move(file);
    // Both responses are looked up when a request comes in, so a test may assign `announced` or
    // `served` after this call and the next request gets the new one.
    server.respond = [this](const HttpServer::Request& request) {
      return request.target.starts_with(endpoint_path) ? announced : served;
    };
  }

  // The updater takes the running program for 0.1.47. No key means a build without an update
  // source. A test that needs another installation sets it before this call.
  std::unique_ptr<Updater> make_updater(std::optional<std::string> public_key) {
    const UpdateSource source{server.origin() + std::string(update_path_template), std::move(public_key)};
    return std::make_unique<Updater>(source, "0.1.47", installation, events, clock);
  }

  // The requested paths in the order in which they are recorded.
  std::vector<std::string> targets() const {
    std::vector<std::string> all;
    for (const auto& request : server.requests) all.push_back(request.target);
    return all;
  }

  fs::path image = root / "Korvi.AppImage";
  Installation installation{.program = image, .from_image = true};
  std::string key;
  HttpServer server{tasks};
  Response announced;
  Response served;
  Events events;
  // These listen on `events`, so they are declared after it.
  Heard ready{events, std::string(update_ready_event)};
  Heard downloading{events, std::string(update_downloading_event)};
};

// The machine name that the kernel reports, which the updater is expected to put in place of the
// address's arch.
std::string arch() {
  struct utsname names{};
  ::uname(&names);
  return names.machine;
}

TEST_F(UpdaterTest, InstallsAReleaseSignedInEitherForm) {
  for (const auto form : {Form::hashed, Form::legacy}) {
    // Both rounds share one fixture, so the program file, the requests and the heard events of the
    // first have to be reset.
    write_file(image, "old").value();
    server.requests.clear();
    ready.clear();
    serve("0.2.0", {.body = new_program}, sign(new_program, "0.2.0", form));
    const auto updater = make_updater(key);
    EXPECT_EQ(updater->update_waiting(), std::nullopt);
    EXPECT_EQ(run(updater->check_for_update()), found_new);

    EXPECT_EQ(read_file(image).value(), new_program);
    // The new file must be executable, whatever the mode of the one it replaces.
    EXPECT_EQ(fs::status(image).permissions() & fs::perms::all, fs::perms(0755));
    EXPECT_EQ(updater->update_waiting(), "0.2.0");
    EXPECT_THAT(ready, ElementsAre("0.2.0"));
    // The announcement is asked for before the file, and the bundle is "appimage" because the
    // installation is marked as running from an image.
    EXPECT_THAT(targets(),
                ElementsAre(fmt::format("{}{}/0.1.47?bundle=appimage", endpoint_path, arch()), "/files/korvi"));
  }
}

TEST_F(UpdaterTest, ABadReleaseEndsInAnErrorOrInNoUpdateAndLeavesTheProgramAlone) {
  // A valid key of its own, whose public half the updater is never given.
  make_key("other");
  auto changed = new_program;
  // Flips the lowest bit of the fourth byte, which turns the "b" of "/bin" into "c" and keeps the
  // length.
  changed[3] ^= 1;
  auto retold = sign(new_program, "0.2.0");
  // Only the trusted comment is edited. Its case below also announces 0.2.1, so the versions agree
  // and what gives it away is the signature over the comment.
  retold.replace(retold.find("version:0.2.0"), 13, "version:0.2.1");
  // The connection stays open after the body, so the download doesn't end by itself and the size
  // limit has to stop it.
  const auto stays_open = [](std::string body) { return Response{.body = std::move(body), .stays_open = true}; };

  struct Case {
    std::string name;
    std::function<void()> prepare;
    std::optional<std::string> error;  // nothing: no update
  };
  // An older or equal version and a 204 are no error but no update. In the cut download 10 of 1000
  // announced bytes arrive, hence the 990 in its message.
  const std::vector<Case> cases{
      {"older", [&] { serve("0.1.40", {.body = new_program}, sign(new_program, "0.1.40")); }, {}},
      {"equal", [&] { serve("0.1.47", {.body = new_program}, sign(new_program, "0.1.47")); }, {}},
      {"nothing newer", [&] { announced = {.status = 204}; }, {}},
      {"wrong key", [&] { serve("0.2.0", {.body = new_program}, sign(new_program, "0.2.0", Form::hashed, "other")); },
       "The update was signed with a key that this build does not trust, so it was not installed."},
      {"changed byte", [&] { serve("0.2.0", {.body = changed}, sign(new_program, "0.2.0")); },
       "The update's signature does not match what was downloaded, so it was not installed."},
      {"changed byte, legacy", [&] { serve("0.2.0", {.body = changed}, sign(new_program, "0.2.0", Form::legacy)); },
       "The update's signature does not match what was downloaded, so it was not installed."},
      {"missing signature", [&] { serve("0.2.0", {.body = new_program}, ""); },
       "The update is not signed, so it was not installed."},
      {"no signature at all", [&] { serve("0.2.0", {.body = new_program}, "untrusted comment: x\n"); },
       "The update's signature is not a minisign signature, so it was not installed."},
      {"another version signed", [&] { serve("0.2.0", {.body = new_program}, sign(new_program, "0.1.40")); },
       "The update's signature is not for version 0.2.0, so it was not installed."},
      {"trusted comment changed", [&] { serve("0.2.1", {.body = new_program}, retold); },
       "The update's trusted comment does not match its signature, so it was not installed."},
      {"malformed answer", [&] { announced = {.body = R"({"version":"0.2.0","url":7})"}; },
       "The update server answered with something unexpected: "},
      {"server error", [&] { announced = {.status = 500}; }, "The update server answered with status 500."},
      {"download refused", [&] { served = {.status = 404}; }, "Download request failed with status: 404"},
      {"cut download", [&] { served = {.body = "#!/bin/sh\n", .headers = "Content-Length: 1000\r\n"}; },
       "The download from 127.0.0.1 was cut off: transfer closed with 990 bytes remaining to read"},
      {"endless download", [&] { served = stays_open(std::string(5000, '#')); },
       "The download is far larger than any release of Korvi, so it was stopped."},
  };
  for (const auto& [name, prepare, error] : cases) {
    // Each case starts from a good release and then spoils it, so prepare() has to come second.
    serve("0.2.0", {.body = new_program}, sign(new_program, "0.2.0"));
    prepare();
    const auto updater = make_updater(key);
    // Low enough that the endless download's 5000 bytes exceed it, while the 1000 bytes announced
    // by the cut download still fit.
    updater->largest_download = 1000;
    const auto outcome = run(updater->check_for_update());
    // Only the start is compared, because some messages go on with details of the failure.
    if (error) EXPECT_THAT((outcome ? std::string() : outcome.error()), testing::StartsWith(*error)) << name;
    else EXPECT_EQ(outcome, no_update) << name;
    EXPECT_EQ(read_file(image).value(), "old") << name;
    EXPECT_EQ(updater->update_waiting(), std::nullopt) << name;
    // The list isn't cleared between cases, so an event from any earlier one would show here too.
    EXPECT_THAT(ready, testing::IsEmpty()) << name;
  }
}

TEST_F(UpdaterTest, ABuildWithoutAKeyNeverAsks) {
  EXPECT_EQ(run(make_updater(std::nullopt)->check_for_update()),
            refuse("This build of Korvi has no update source, so it can't check for updates."));
  // A key that can't be read stops the check as early as a missing one does: no request goes out
  // for either.
  EXPECT_EQ(run(make_updater("bm90IGEga2V5")->check_for_update()),
            refuse("This build's update key is not a minisign public key."));
  EXPECT_THAT(server.requests, testing::IsEmpty());
}

TEST_F(UpdaterTest, ReportsProgressInStepsOfTheAnnouncedLengthOrOfTwoMebibytes) {
  // Checks the events of one download against the expected total, null when the server gives no
  // length, and returns them as pairs of bytes done and total.
  const auto progress = [&](const Json& total) {
    std::vector<std::pair<std::uint64_t, Json>> all;
    for (const auto& event : downloading) {
      EXPECT_EQ(event["version"], "0.2.0");
      all.emplace_back(event["done"].get<std::uint64_t>(), event["total"]);
    }
    // The first event goes out before the length is known, so its total is null in both downloads.
    EXPECT_EQ(all.front(), (std::pair<std::uint64_t, Json>(0, nullptr)));
    // The distance is checked from the third event on, against the second. The one between the
    // first two is left open.
    for (std::size_t index = 2; index < all.size(); ++index)
      EXPECT_GE(all[index].first - all[index - 1].first,
                total.is_null() ? 2'097'152U : total.get<std::uint64_t>() / 50);
    for (std::size_t index = 1; index < all.size(); ++index) EXPECT_EQ(all[index].second, total);
    return all;
  };

  const std::string announced_file(1'000'000, '#');
  serve("0.2.0", {.body = announced_file, .headers = "Content-Length: 1000000\r\n"}, sign(announced_file, "0.2.0"));
  EXPECT_TRUE(run(make_updater(key)->check_for_update()));
  // The last report may miss the end by one step of 20,000 and a further 65,536 bytes, so it must
  // stand at 914,464 or more.
  EXPECT_GE(progress(1'000'000).back().first, 1'000'000U - 20'000U - 65'536U);

  // Without this the first download's events would be counted with the second's.
  downloading.clear();
  const std::string unannounced_file(5 * 1024 * 1024, '#');
  serve("0.2.0", {.body = unannounced_file}, sign(unannounced_file, "0.2.0"));
  EXPECT_TRUE(run(make_updater(key)->check_for_update()));
  // Five mebibytes without an announced length: the opening event, then one past 2 and one past 4
  // mebibytes.
  EXPECT_EQ(progress(nullptr).size(), 3U);
}

TEST_F(UpdaterTest, TheLoopChecksAfterEightSecondsThenEverySixHoursUntilAnUpdateWaits) {
  const auto updater = make_updater(key);
  announced = {.status = 500};
  tasks.spawn(updater->update_loop());
  // Once the loop sleeps, its first delay is known to be eight seconds, and no request may have
  // gone out before it ends.
  ASSERT_TRUE(run_until([&] { return clock.has_sleeper(8s); }));
  EXPECT_THAT(server.requests, testing::IsEmpty());

  // Capturing starts before the clock moves, because the message is written during the check that
  // this sets off.
  testing::internal::CaptureStderr();
  clock.advance(8s);
  // The loop goes back to sleep after its check, so by now the message has been written.
  ASSERT_TRUE(run_until([&] { return clock.has_sleeper(21'600s); }));
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "[korvi] update check failed: The update server answered with status 500.\n");
  // A failed check of the panel's does not move the loop's time.
  EXPECT_FALSE(run(updater->check_for_update()));
  EXPECT_TRUE(clock.has_sleeper(21'600s));

  announced = {.status = 204};
  clock.advance(21'600s);
  // The third request follows the loop's failed check and the panel's. Its count alone could be
  // reached while the check is still running, so the new sleep is awaited as well.
  ASSERT_TRUE(run_until([&] { return server.requests.size() == 3 && clock.has_sleeper(21'600s); }));

  serve("0.2.0", {.body = new_program}, sign(new_program, "0.2.0"));
  clock.advance(21'600s);
  ASSERT_TRUE(run_until([&] { return !ready.empty(); }));
  // Four more periods pass and whatever is ready gets to run, so a loop that was still alive would
  // ask again.
  clock.advance(21'600s * 4);
  tasks.loop().poll();
  // Three checks with one request each, then the announcement and the file of the release.
  EXPECT_EQ(server.requests.size(), 5U);
  EXPECT_THAT(ready, ElementsAre("0.2.0"));
}

TEST_F(UpdaterTest, RunsOneCheckAtATimeAndNoneOnceAnUpdateWaits) {
  const auto updater = make_updater(key);
  std::vector<Answer> answers;
  // The coroutine reaches its captures through this lambda object, so it has a name and outlives
  // the spawned tasks.
  const auto check = [&]() -> Task<> { answers.push_back(co_await updater->check_for_update()); };
  // All three are started before any has finished, and they share the outcome of a single
  // download.
  for (int count = 0; count < 3; ++count) tasks.spawn(check());
  ASSERT_TRUE(run_until([&] { return answers.size() == 3; }));
  for (const auto& answer : answers) EXPECT_EQ(answer, found_new);

  // The loop of a program that found its update through the panel has nothing left to do.
  tasks.spawn(updater->update_loop());
  ASSERT_TRUE(run_until([&] { return clock.has_sleeper(8s); }));
  clock.advance(8s);
  tasks.loop().poll();
  EXPECT_EQ(run(updater->check_for_update()), found_new);
  // One announcement and one file, for four checks and a loop.
  EXPECT_EQ(server.requests.size(), 2U);
  EXPECT_THAT(ready, ElementsAre("0.2.0"));
}

TEST_F(UpdaterTest, APackageGoesThroughPkexecFromAPrivateFolder) {
  installation = {.program = root / "bin/korvi"};
  // Succeeds whatever it is asked, and the program then counts as installed from a deb package.
  install_script("dpkg-query", "exit 0");
  // The pkexec script below calls these two.
  for (const auto* program : {"cp", "cat"}) install_system_program(program);
  // Writes its arguments to `asked`, one on each line, copies the file named last and exits with
  // the status kept in `answer`. The empty loop leaves the last argument in `last`. The copy is
  // needed because the updater removes the package afterwards.
  install_script("pkexec", fmt::format(R"sh(printf '%s\n' "$@" > {0}/asked
for last; do :; done
cp "$last" {0}/installed
exit "$(cat {0}/answer)")sh",
                                       root.string()));
  const auto updates = korvi_home / "updates";
  // The folder is there beforehand and open to others, so the 0700 checked below shows that the
  // updater narrows an existing folder.
  fs::create_directories(updates);
  fs::permissions(updates, fs::perms(0755));

  // pkexec ends with 126 when the user dismisses its prompt.
  write_file(root / "answer", "126").value();
  EXPECT_EQ(run(make_updater(key)->check_for_update()),
            refuse("The update was not installed: permission to install it was not given."));
  write_file(root / "answer", "0").value();
  EXPECT_EQ(run(make_updater(key)->check_for_update()), found_new);

  // The script overwrites this file on each run, so these are the arguments of the second,
  // successful one.
  const auto asked = read_file(root / "asked").value();
  EXPECT_THAT(asked, HasSubstr("install"));
  EXPECT_TRUE(asked.ends_with((updates / "release.deb").string() + "\n")) << asked;
  EXPECT_EQ(read_file(root / "installed").value(), new_program);
  EXPECT_EQ(fs::status(updates).permissions() & fs::perms::all, fs::perms(0700));
  EXPECT_FALSE(path_exists(updates / "release.deb"));
  EXPECT_THAT(server.requests.front().target, HasSubstr("?bundle=deb"));

  // A link in the folder's place is refused, even though it leads to a real directory.
  fs::remove_all(updates);
  fs::create_directory_symlink(root, updates);
  EXPECT_EQ(run(make_updater(key)->check_for_update()),
            refuse("The folder for updates is not private, so the update was not kept."));
}

TEST_F(UpdaterTest, AnyOtherInstallationIsRefusedBeforeTheDownload) {
  // No dpkg-query script is installed this time and the program isn't an image, so the kind of
  // installation stays unknown.
  installation = {.program = root / "bin/korvi"};
  EXPECT_EQ(run(make_updater(key)->check_for_update()),
            refuse("This copy of Korvi was not installed from a package or an AppImage, so it can't update itself. "
                   "Install the new version the way you installed this one."));
  // The announcement was asked for, with the bundle given as unknown, but the file was not.
  ASSERT_EQ(server.requests.size(), 1U);
  EXPECT_THAT(server.requests[0].target, HasSubstr("?bundle=unknown"));
}

TEST_F(UpdaterTest, OnlyTheWindowTestsBuildTakesItsSourceFromTheEnvironment) {
  const Context context{.updater_endpoint = "https://k.example" + std::string(update_path_template),
                        .deployment = {.updater_public_key = "deployed"}};
  ::setenv("KORVI_TEST_UPDATE_ORIGIN", "http://127.0.0.1:9", 1);
  ::setenv("KORVI_TEST_UPDATE_KEY", "planted", 1);
  // Both variables are set by now, and the deployment's source must not be touched by them.
  const auto deployed = update_source(context, UpdateSourceFrom::deployment);
  EXPECT_EQ(deployed.endpoint, context.updater_endpoint);
  EXPECT_EQ(deployed.public_key, "deployed");
  // The variable replaces the origin alone; the path after it is still the usual template.
  const auto tested = update_source(context, UpdateSourceFrom::test_environment);
  EXPECT_EQ(tested.endpoint, "http://127.0.0.1:9" + std::string(update_path_template));
  EXPECT_EQ(tested.public_key, "planted");
}

}  // namespace
}  // namespace korvi
