// One-shot runs of the worker: finding it, its answers, the probe and the self-test.
#include "support/worker_sandbox.hpp"
#include "worker/probe.hpp"
#include "worker/self_test.hpp"

namespace korvi {
namespace {

using Runner = WorkerSandbox;

TEST_F(Runner, SaysWhichFileIsMissing) {
  const auto node = resources / "runtime/node";
  fs::remove(resources / "runtime/worker.mjs");
  EXPECT_EQ(run(run_self_test(clock, resources)).details,
            (Json{{"ok", false},
                  {"resources", resources},
                  {"runtime", "The worker script is missing from this build. Reinstall Korvi."}}));
  run(probe_worker(worker));
  EXPECT_TRUE(statuses.empty());

  // The script is still missing here, so this also shows that the runtime is looked for first.
  fs::remove(node);
  EXPECT_EQ(run(runner.worker_query({"store"})).error(), "The bundled Node runtime is missing. Reinstall Korvi.");
  write_file(node, "").value();
  EXPECT_THAT(runner.resolve_worker_runtime().error(), testing::HasSubstr(node.string() + " is not executable."));
}

TEST_F(Runner, GivesTheFirstJsonLineOrTheRefusal) {
  // The script to run is handed over as the argument itself, so both callers can be put through
  // the same cases.
  script_worker(R"(passport|skills) eval "$2";;)");
  // The first line that parses is the answer: ` [1] ` gives `[1]` and the later `2` is ignored. A
  // failed exit outranks an answer already printed. The passport refusal keeps the inner error
  // text whole, while the topic one drops the sign-in hint and the `[korvi]` prefixes.
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"echo working; echo ' [1] '; echo 2", "[1]", "[1]"},
      {"echo working", "The worker did not answer about the passport.", "The worker did not answer about skills."},
      {"echo 1; echo ' ' >&2; exit 1", "The worker refused that.", "The worker refused that."},
      {"printf 'Finish signing in\\n[korvi] [korvi] No.\\n' >&2; kill $$", "Finish signing in\n[korvi] [korvi] No.",
       "No."},
      {"printf 'No.\\r\\nFinish signing in\\r\\nNot now.\\r\\n' >&2; exit 1", "No.\r\nFinish signing in\r\nNot now.",
       "No.\nNot now."},
  };
  const auto shown = [](const Result<Json>& answer) { return answer ? answer->dump() : answer.error(); };
  for (const auto& [script, passport, topic] : cases) {
    EXPECT_EQ(shown(run(runner.ask_worker_passport({script}))), passport);
    EXPECT_EQ(shown(run(runner.worker_query({"skills", script}))), topic);
  }
}

TEST(ErrorLine, IsTheMostTellingOne) {
  // A line of the form `TypeError [X]: bad` wins even with others after it. Otherwise it is the
  // last line left once stack frames, caret markers and `node:` positions are passed over; with
  // none left there is no answer.
  const std::pair<const char*, std::optional<std::string>> cases[] = {
      {"file:///w.mjs:1\n TypeError [X]: bad \n  at f\nlater\nNode.js v22.1.0\n", "TypeError [X]: bad"},
      {"[korvi][korvi] [korvi] no\n ^^~\nnode:fs:1\n", "[korvi] no"},
      {"Error without colon\nlast", "last"},
      {"at f\n^\n\n", std::nullopt},
  };
  for (const auto& [errors, line] : cases) EXPECT_EQ(pick_error_line(errors), line);
}

TEST_F(Runner, AProbeFillsTheStatusAndAFailedOneKeepsIt) {
  script_worker("--status) exit 3;;");
  run(probe_worker(worker));
  EXPECT_EQ(statuses.back()["detected"], false);

  // The exit code is still 3, but an answer was printed, and that is enough to fill the status.
  script_worker("--status) cat probe; exit 3;;");
  install_script("hostname", "echo ' desk '");
  write_file(korvi_home / "e2e.key", Json{{"publicKey", std::string(43, 'k')}}.dump()).value();
  set_probe(R"({"broker":"theirs","unusable":[{"id":"a","displayName":""},
                {"id":"b","displayName":"","unsupported":true}]})"_json);
  status().broker = "ours";
  run(probe_worker(worker));
  const auto filled = statuses.back();
  EXPECT_EQ(filled["detected"], true);
  EXPECT_EQ(filled["broker"], "ours");
  EXPECT_EQ(filled["unusable"].at(0)["id"], "a");
  EXPECT_EQ(filled["foundOnly"].at(0)["id"], "b");
  EXPECT_EQ(filled["machine"]["hostname"], "desk");
  EXPECT_EQ(filled["machine"]["runKey"], std::string(43, 'k'));

  // This must change nothing: the published status has to equal the earlier one, lists and machine
  // included.
  set_probe({{"policy", nullptr}});
  run(probe_worker(worker));
  EXPECT_EQ(statuses.back(), filled);
}

TEST_F(Runner, ASlowProbeDoesNotUndoALaterOne) {
  // `asked` appears only after the answer has been printed, so this probe holds old news while the
  // later one overtakes it.
  script_worker("--status) cat probe; : > asked; until [ -e go ]; do sleep 0.02; done;;");
  tasks.spawn(probe_worker(worker));
  ASSERT_TRUE(run_until([&] { return path_exists(home / "asked"); }));
  script_worker("");
  set_probe({{"paired", false}});
  run(probe_worker(worker));

  write_file(home / "go", "").value();
  // The slow probe publishes as well, which makes its end visible; it just may not bring back its
  // older pairing state.
  ASSERT_TRUE(run_until([&] { return statuses.size() == 2; }));
  EXPECT_FALSE(status().paired);
}

TEST_F(Runner, TheSelfTestPassesARefusalButNoCrashSignalOrHang) {
  // Two hundred zeros show that the output is cut to 80 characters. The refusal ends with exit 1
  // and still passes, since a worker that can refuse is working.
  script_worker(R"(--version) printf '%0200d\n' 0;; passport) echo '[korvi] No.' >&2; exit 1;;)");
  const auto healthy = run(run_self_test(clock, resources));
  EXPECT_TRUE(healthy.passed);
  EXPECT_EQ(healthy.details["checks"][0]["said"], "exit Some(0); stdout: " + std::string(80, '0') + "; ");
  EXPECT_EQ(healthy.details["checks"][2]["said"], "exit Some(1); stdout: ; No.");

  // The last check exits with 0 and fails all the same, because of the `Error:` line.
  script_worker(R"(--version) stay;; --status) kill -SEGV $$;; passport) printf 'Error: x\n  at f\n' >&2;;)");
  // Started without waiting for it, because the hanging check ends only once the clock is moved on
  // by 60 seconds.
  auto outcome = asio::co_spawn(tasks.loop(), run_self_test(clock, resources), asio::use_future);
  ASSERT_TRUE(run_until([&] { return clock.has_sleeper(60s); }));
  clock.advance(60s);
  ASSERT_TRUE(run_until([&] { return outcome.wait_for(0s) == std::future_status::ready; }));
  const auto broken = outcome.get();
  EXPECT_FALSE(broken.passed);
  EXPECT_EQ(broken.details["checks"], R"([{"args":["--version"],"ok":false,"said":"timed out"},
    {"args":["--status","--json"],"ok":false,"said":"exit None; stdout: ; "},
    {"args":["passport"],"ok":false,"said":"exit Some(0); stdout: ; Error: x"}])"_json);
}

}  // namespace
}  // namespace korvi
