/*
 * Takes the long-running worker through starts, pairings, crashes, pauses and unpairing, and
 * checks the limits shown beside it. The processes are real, but time is a clock moved by hand.
 * Tests therefore wait with `run_until` for a process to act or a sleeper to appear, and only then
 * advance the clock; a sleeper that came later would count from the new time. Results are read
 * from the status, the published `statuses`, the pid file and the log of worker runs.
 */
#include "worker/supervision.hpp"

#include <csignal>
#include <random>

#include "support/worker_sandbox.hpp"
#include "worker/commands.hpp"
#include "worker/limits.hpp"
#include "worker/pid_file.hpp"
#include "worker/probe.hpp"

namespace korvi {
namespace {

using testing::ElementsAre;

struct Supervision : WorkerSandbox {
  // A plain start is refused while the status is not paired, so each test begins with a probe.
  Supervision() { run(probe_worker(worker)); }

  // The status keeps just the newest line, so the awaited one should be the last that the script
  // prints.
  bool hears(const std::string& line) {
    return run_until([&] { return status().last_line == line; });
  }

  // A process that this run did not start as its worker, named in the file.
  Child leave_behind(const std::string& program, const Words& words) {
    auto command = build_command(program, words);
    // The caller owns the process: dropping the returned handle kills it, even when a check ends
    // the test early.
    command.on_drop = OnDrop::kill;
    auto child = Child::start(tasks.executor(), command).value();
    write_file(pid_file, fmt::format(" +{}\n", child.id())).value();
    // Removing `up` succeeds only once the script has made it, which it does after setting its
    // trap. The next call then waits for a fresh one.
    EXPECT_TRUE(run_until([&] { return fs::remove(home / "up"); }));
    return child;
  }

  fs::path pid_file = korvi_home / "app-worker.pid";
  std::string script = resources / "runtime/worker.mjs";
};

// The processes whose parent is this one, but for those already there: id, name and state ("Z" for a zombie).
std::vector<std::string> our_children(const std::vector<std::string>& known = {}) {
  std::vector<std::string> children;
  for (const auto& entry : fs::directory_iterator("/proc")) {
    // Entries that are not processes have no such file, and a process may vanish between the
    // listing and the read.
    const auto stat = read_file(entry.path() / "stat");
    if (!stat) continue;
    // After the name, which may hold spaces and brackets: the state, then the parent.
    std::istringstream rest(stat->substr(stat->rfind(')') + 1));
    std::string state;
    pid_t parent = 0;
    rest >> state >> parent;
    // The space ends the id, so that a known 12 does not also hide 123.
    const auto id = entry.path().filename().string() + " ";
    if (parent == ::getpid() && std::ranges::none_of(known, [&](const auto& old) { return old.starts_with(id); }))
      children.push_back(stat->substr(0, stat->rfind(')') + 1) + " " + state);
  }
  return children;
}

// The descriptor that reads the directory is counted too, so the number is good only for comparing
// with another call.
std::size_t open_descriptors() { return std::distance(fs::directory_iterator("/proc/self/fd"), {}); }

// Exactly 43 characters: pairing refuses this same text with one more added.
const std::string nonce(43, 'n');

TEST_F(Supervision, RestartsAKilledWorkerWithBackOff) {
  ASSERT_TRUE(run(pair(worker, "https://b.example", nonce)));
  ASSERT_TRUE(run_until([&] { return !worker_runs().empty(); }));
  // The wait doubles from 1s and is capped, so 30s follows 16s instead of 32s. An uptime of 60s
  // starts it over at 1s, while 59.999s still goes on from 2s to 4s.
  const std::pair<Duration, Duration> uptimes_and_waits[] = {
      {0s, 1s}, {0s, 2s}, {59'999ms, 4s}, {0s, 8s}, {0s, 16s}, {0s, 30s}, {0s, 30s}, {60s, 1s}, {0s, 2s},
  };
  for (const auto& [uptime, wait] : uptimes_and_waits) {
    // Counted before the kill, so that the loop below waits for a new run and not the one just
    // ended.
    const auto runs = worker_runs().size();
    clock.advance(uptime);
    ::kill(std::stoi(read_file(pid_file).value()), SIGKILL);
    ASSERT_TRUE(run_until([&] { return clock.has_sleeper(wait); }));
    EXPECT_EQ(statuses.back()["running"], false);
    clock.advance(wait);
    ASSERT_TRUE(run_until([&] { return status().running && worker_runs().size() > runs; }));
  }
  EXPECT_EQ(worker_runs().front(), "login --no-browser --broker https://b.example --pair-nonce " + nonce);
  // A restart runs the worker without arguments: the pairing login is not repeated.
  EXPECT_EQ(worker_runs().back(), "");
}

TEST_F(Supervision, AStormOfStartsPausesStopsAndCrashesLeavesNothingBehind) {
  // A worker that crashes at once while "crash" is there, and otherwise says something and stays.
  script_worker(R"(""|login) [ -e crash ] && { echo 'going down' >&2; exit 3; }; echo 'serving' >&2; stay;;)");
  const auto descriptors = open_descriptors();
  const auto earlier = our_children();  // when tests share the process
  const auto seed = std::random_device{}();
  // The seed repeats the same steps and pauses, though not the exact timing of the processes.
  SCOPED_TRACE(testing::Message() << "seed " << seed);
  std::mt19937 random(seed);
  std::size_t spawned = 0;
  std::size_t done = 0;
  const auto launch = [&](Task<> step) {
    ++spawned;
    asio::co_spawn(tasks.executor(), std::move(step), [&](auto, auto...) { ++done; });
  };
  // A pairing start, unlike a plain one, needs no paired status, which stops and probes keep changing.
  const auto start = [](Worker& supervised, bool pairing) -> Task<> {
    (void)co_await (pairing ? pair(supervised, "https://b.example", std::nullopt) : reconnect(supervised));
  };
  // As its callers do, it probes afterwards: the empty status it leaves would refuse every start.
  const auto stop = [](Worker& supervised) -> Task<> {
    co_await stop_worker(supervised);
    co_await probe_worker(supervised);
  };

  {
    // The guard keeps `run_for` from returning at once when nothing is pending, and `restart`
    // clears the stop left by earlier runs. The guard ends with the block.
    const auto busy = asio::make_work_guard(tasks.loop());
    tasks.loop().restart();
    for (int step = 0; step < 300; ++step) {
      switch (random() % 8) {
        case 0:
        case 1:
        case 2:
          launch(start(worker, random() % 2 == 0));
          break;
        case 3:
          launch(pause(worker));
          break;
        case 4:
          launch(stop(worker));
          break;
        case 5:
          if (worker.state.worker) worker.state.worker->send(SIGKILL);
          break;
        case 6:
          // Flips the file: `remove` returns false when there was none, and then it is created.
          if (!fs::remove(home / "crash")) write_file(home / "crash", "").value();
          break;
        case 7:
          // As long as the longest back-off, so a restart already waiting falls due.
          clock.advance(30s);
          break;
      }
      // Lets the processes get on a little between steps, by a different amount each time.
      tasks.loop().run_for(std::chrono::microseconds(random() % 10'000));
    }
  }
  // The steps count themselves in a local variable and hold processes and descriptors of their
  // own, so they must all end before anything is measured.
  ASSERT_TRUE(run_until([&] { return done == spawned; }));
  // Whatever restart is still due finds that the worker was stopped.
  run(pause(worker));
  clock.advance(60s);

  // A zombie is listed as a child too, so ended processes must also have been reaped.
  EXPECT_TRUE(run_until([&] { return our_children(earlier).empty(); }))
      << testing::PrintToString(our_children(earlier));
  EXPECT_TRUE(run_until([&] { return open_descriptors() == descriptors; }))
      << open_descriptors() << " descriptors, " << descriptors << " before";
  EXPECT_TRUE(status().paused && !status().running);
  EXPECT_FALSE(path_exists(pid_file));
}

TEST_F(Supervision, HearsOnAfterALineThatIsNotText) {
  script_worker(R"("") printf '\377\npaired with \376\n' >&2; stay;;)");
  ASSERT_TRUE(run(reconnect(worker)));
  ASSERT_TRUE(hears("paired with �"));
  EXPECT_TRUE(status().running && status().connected);

  script_worker("");
  // A new worker starts unconnected; what the last one said about its links must not carry over.
  ASSERT_TRUE(run(reconnect(worker)));
  EXPECT_FALSE(status().connected);
  EXPECT_TRUE(status().live_links.empty());
}

TEST_F(Supervision, AFailedStartSaysThatNothingRuns) {
  ASSERT_TRUE(run(reconnect(worker)));
  fs::remove(script);
  EXPECT_FALSE(run(reconnect(worker)));
  // A worker was running before this start, so the failure has to publish that it no longer is.
  EXPECT_EQ(statuses.back()["running"], false);

  script_worker(R"("") exit 1;;)");
  ASSERT_TRUE(run(reconnect(worker)));
  ASSERT_TRUE(run_until([&] { return clock.has_sleeper(1s); }));
  fs::remove(script);
  clock.advance(1s);
  // A restart after a back-off has no caller to return its error to, so the reason goes into the
  // last line.
  EXPECT_TRUE(hears("could not restart the worker: The worker script is missing from this build. Reinstall Korvi."));
}

TEST_F(Supervision, APauseOvertakesAStart) {
  // The test's own id belongs to a live process, so the start asks `ps` about it, and the script
  // below holds it there until `go` exists. The pause then falls in the middle of the start.
  write_file(pid_file, std::to_string(::getpid())).value();
  fs::remove(root / "bin/ps");
  install_script("ps", ": > $HOME/asked; until [ -e $HOME/go ]; do sleep 0.02; done");
  auto start = asio::co_spawn(tasks.loop(), reconnect(worker), asio::use_future);
  ASSERT_TRUE(run_until([&] { return path_exists(home / "asked"); }));

  run(pause(worker));
  write_file(home / "go", "").value();
  ASSERT_TRUE(run_until([&] { return start.wait_for(0s) == std::future_status::ready; }));
  EXPECT_TRUE(status().paused);
  // Once released, the start must notice the pause and launch nothing.
  EXPECT_FALSE(worker.state.worker || status().running || path_exists(pid_file));
}

TEST_F(Supervision, ProbesAfterAPairingEvenWhenTheWorkerNeverGetsReady) {
  script_worker("login) echo '[korvi] paired.'; stay;;");
  write_file(korvi_home / "audit.log", "old").value();
  const Heard progress(events, "korvi://pairing");
  ASSERT_TRUE(run(pair(worker, "https://b.example", std::nullopt)));
  EXPECT_EQ(read_file(korvi_home / "audit.before-1800000000.log"), "old");

  ASSERT_TRUE(run_until([&] { return clock.has_sleeper(60s); }));
  EXPECT_EQ(progress.front()["stage"], "starting");
  EXPECT_EQ(progress.back()["stage"], "approved");
  // Changed only while the 60s wait is on, so version 2 can come from no earlier probe.
  set_probe({{"version", "2"}});
  clock.advance(60s);
  EXPECT_TRUE(run_until([&] { return status().version == "2"; }));
}

TEST_F(Supervision, EndsALeftoverWorkerButNothingThatOnlyMentionsOne) {
  script_worker(R"("") trap '' TERM; : > up; stay;;)");
  // The script's path is among the arguments, but the program is not the bundled runtime. Such a
  // process is spared, and only the file that named it goes.
  const auto stranger = leave_behind("/bin/sh", {script});
  run(kill_stale_worker(clock));
  EXPECT_FALSE(stranger.has_ended() || path_exists(pid_file));

  const auto stubborn = leave_behind(resources / "runtime/node", {script});
  tasks.spawn(kill_stale_worker(clock));
  // The script ignores TERM, so the wait runs its full length of 15 looks, 100ms apart, or 1.5s,
  // before SIGKILL.
  for (int look = 0; look < 15; ++look) {
    ASSERT_TRUE(run_until([&] { return clock.has_sleeper(100ms); }));
    clock.advance(100ms);
  }
  EXPECT_EQ(run(stubborn.wait()).signal, SIGKILL);
}

TEST_F(Supervision, StandsAPairingDown) {
  // The third argument is the app's id, so each id below doubles as the script that decides the
  // worker's answer.
  script_worker(R"(forget) eval "$3";;)");
  const auto* unclear = "The worker did not say what happened to that pairing.";
  const std::pair<const char*, const char*> refusals[] = {
      {" ", "Which app? This one has no id."},
      {"--erase", "That isn't an app this machine knows."},
      {"exit 1", "The worker refused to stand that pairing down."},
      {"echo ' No. ' >&2; exit 1", "No."},
      {R"(echo '{"remaining":-1}')", unclear},
      {"true", unclear},
  };
  for (const auto& [id, refusal] : refusals) EXPECT_EQ(run(unpair_app(worker, id, "")), refuse(refusal));
  EXPECT_FALSE(run(unpair_app(worker, "true", " --erase")));
  // Neither environment shows up here: a blank one adds no option, and one that starts with dashes
  // must not slip in as an option.
  EXPECT_EQ(worker_runs().back(), "forget --app true");

  // The id now sets how many pairings remain: `1` leaves one, `0` leaves none.
  script_worker(R"(forget) echo "{\"remaining\":$3}";;)");
  run(pause(worker));
  ASSERT_TRUE(run(forget_app(worker, "1", " test ")));
  EXPECT_EQ(worker_runs().back(), "forget --app 1 --environment test --erase");
  // One pairing remains, but the worker was paused before and must not be woken by this.
  EXPECT_TRUE(status().paused && !status().running);

  ASSERT_TRUE(run(reconnect(worker)));
  ASSERT_TRUE(run(unpair_app(worker, "1", std::nullopt)));
  EXPECT_TRUE(status().running);
  ASSERT_TRUE(run(unpair_app(worker, "0", std::nullopt)));
  // With nothing left to serve the worker is stopped. Its handle is still there to give the id.
  EXPECT_FALSE(status().running || is_alive(worker.state.worker->id()));
}

TEST_F(Supervision, DisconnectsEvenWhenTheWorkerCannotReset) {
  const auto tokens = korvi_home / "worker.json";
  write_file(tokens, "secret").value();
  ASSERT_TRUE(run(disconnect(worker)));
  EXPECT_EQ(read_file(tokens), "secret");

  // Now the worker fails to reset, so the tokens are overwritten with `{}` in its place, in a file
  // that only its owner can read and write.
  script_worker("--reset) exit 1;;");
  set_probe({{"paired", false}});
  ASSERT_TRUE(run(disconnect(worker)));
  EXPECT_EQ(read_file(tokens), "{}");
  EXPECT_EQ(fs::status(tokens).permissions(), fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(run(reconnect(worker)), refuse("This machine isn't paired with anything, so there is nothing to start."));
}

TEST_F(Supervision, PairsAndDeclinesWithAConnectLinksOwnValuesOnly) {
  const auto* insecure = "That connect link doesn't lead to a secure address.";
  const auto* cut = "That connect link isn't whole. Copy it again from the app.";
  // The last two rows miss by one thing each: 44 characters, then 43 with a `/` among them.
  const std::tuple<std::string, std::optional<std::string>, const char*> refusals[] = {
      {" ", std::nullopt, "Paste the connect link from the app you are connecting."},
      {"--broker", std::nullopt, insecure},
      {"http://b.example", std::nullopt, insecure},
      {"https://b.example", "--pair-nonce", cut},
      {"https://b.example", nonce + "n", cut},
      {"https://b.example", std::string(42, 'n') + "/", cut},
  };
  for (const auto& [broker, pairing_nonce, refusal] : refusals)
    EXPECT_EQ(run(pair(worker, broker, pairing_nonce)), refuse(refusal)) << broker;
  for (const auto& [broker, declined] : {std::pair<std::string, std::string>{"--x", nonce},
                                         {"https://b.example", "--x"},
                                         {"ftp://b.example", nonce},
                                         {"https://b.example", "n"}})
    run(decline_pairing(worker, broker, declined));
  // Covers both loops: no refused value, above all none that looks like an option, reached a
  // command line.
  EXPECT_TRUE(worker_runs().empty());

  run(decline_pairing(worker, " https://b.example ", nonce + " "));
  EXPECT_THAT(worker_runs(), ElementsAre("decline --broker https://b.example --pair-nonce " + nonce));
}

TEST_F(Supervision, AsksToStopARunByAPlainNameOnly) {
  // The name becomes a file name under `stop`, so `../x` would otherwise lead out of that
  // directory.
  for (const auto* run : {"", "../x", "a.b", "é"}) EXPECT_EQ(stop_run(run), refuse("That isn't a run."));
  EXPECT_TRUE(stop_run("run_1-a"));
  EXPECT_EQ(read_file(korvi_home / "stop/run_1-a"), "");
}

TEST(Limits, RollByArithmetic) {
  // The time is 10000, and a reset due exactly then has passed. From 4600 an hour's window goes to
  // 8200 and on to 11800, the first reset still ahead. Stepping from -1e300 would never end, so
  // the result is computed and kept from falling before 10000; one too large stops at the 64-bit
  // maximum. A window length that is not a number loses its reset time.
  const std::pair<const char*, const char*> windows[] = {
      {R"({"resetsAt":10001,"usedPercent":9})", R"({"resetsAt":10001,"usedPercent":9})"},
      {R"({"resetsAt":10000,"windowMins":1,"id":"a"})",
       R"({"id":"a","resetsAt":10060,"usedPercent":0,"windowMins":1})"},
      {R"({"resetsAt":4600,"windowMins":60})", R"({"resetsAt":11800,"usedPercent":0,"windowMins":60})"},
      {R"({"resetsAt":-1e300,"windowMins":1e-300})", R"({"resetsAt":10000,"usedPercent":0,"windowMins":1e-300})"},
      {R"({"resetsAt":0,"windowMins":1e308})",
       R"({"resetsAt":9223372036854775807,"usedPercent":0,"windowMins":1e+308})"},
      {R"({"resetsAt":1,"windowMins":"5"})", R"({"usedPercent":0,"windowMins":"5"})"},
      {"7", "7"},
  };
  for (const auto& [before, after] : windows)
    EXPECT_EQ(roll_limits({{"windows", Json::array({Json::parse(before)})}}, 10'000)["windows"][0].dump(), after);
}

TEST_F(Supervision, PublishesLimitsOnlyWhenTheyChange) {
  status().runtimes = {{.id = "codex"}, {.id = "other", .limits = Json(1)}};
  // The probe in the fixture has already published, and the counts below start from nothing.
  statuses.clear();
  tasks.spawn(watch_limits(worker));
  const std::pair<const char*, std::size_t> files[] = {
      {R"({"codex":5})", 1}, {R"({"codex":5})", 1}, {"{", 1}, {R"({"codex":6})", 2}};
  for (const auto& [text, published] : files) {
    write_file(korvi_home / "limits.json", text).value();
    // Follows the moved clock, so rows written within moments of each other still get times 20s
    // apart.
    fs::last_write_time(korvi_home / "limits.json", fs::file_time_type(clock.now().time_since_epoch()));
    ASSERT_TRUE(run_until([&] { return clock.has_sleeper(20s); }));
    clock.advance(20s);
    // The next sleeper shows that the look at the file is over, so a count that stayed the same is
    // final.
    ASSERT_TRUE(run_until([&] { return clock.has_sleeper(20s); }));
    EXPECT_EQ(statuses.size(), published) << text;
  }
  // `other` is not in the file and keeps its 1.
  EXPECT_THAT((std::array{*status().runtimes[0].limits, *status().runtimes[1].limits}), ElementsAre(6, 1));
}

}  // namespace
}  // namespace korvi
