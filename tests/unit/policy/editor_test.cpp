/*
 * Checks how PolicyEditor saves a change to the rules file and shows it in the status before the
 * worker's next probe confirms it. hold_probes keeps such a probe waiting, so a test can tell what
 * the editor showed from what the worker reported. FullDisk makes a write fail or end the process,
 * to show that the old file survives.
 */
#include "policy/editor.hpp"

#include <sys/resource.h>

#include <csignal>

#include "policy/rules_file.hpp"
#include "support/worker_sandbox.hpp"
#include "worker/commands.hpp"
#include "worker/probe.hpp"

namespace korvi {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

// No file may grow beyond a few bytes. A write that tries fails, or ends the process, as `on_excess` says.
class FullDisk {
 public:
  // Writing past RLIMIT_FSIZE raises SIGXFSZ, whose usual action ends the process; when it is
  // ignored the write fails instead. The handler is set before the limit drops and put back after
  // the limit is lifted, so the old handler never meets the low limit.
  explicit FullDisk(void (*on_excess)(int)) : handler_(std::signal(SIGXFSZ, on_excess)) {
    ::getrlimit(RLIMIT_FSIZE, &usual_);
    // Only the soft limit falls, because a process without privileges can't raise a lowered hard
    // limit again.
    const rlimit tight{8, usual_.rlim_max};
    ::setrlimit(RLIMIT_FSIZE, &tight);
  }
  ~FullDisk() {
    ::setrlimit(RLIMIT_FSIZE, &usual_);
    std::signal(SIGXFSZ, handler_);
  }

 private:
  void (*handler_)(int);
  rlimit usual_{};
};

struct PolicyEditing : WorkerSandbox {
  // The first probe fills status().policy, whose path tells the editor where the file is.
  PolicyEditing() { run(probe_worker(worker)); }

  // The refusal, or the empty text.
  std::string set(Change change) {
    const auto done = run(editor.set_policy(std::move(change)));
    return done ? "" : done.error();
  }

  Json saved() const { return Json::parse(read_file(file).value()); }
  // A temporary file left behind by a failed write would raise this count.
  auto files_in_home() const { return std::distance(fs::directory_iterator(korvi_home), {}); }

  // From now on a probe answers with what held when it began, and only once "go" is there.
  void hold_probes() const {
    // The answer is read before "began" appears, so a test that sees that file knows the answer is
    // fixed. The loop also ends when HOME is gone, so a waiting script doesn't outlive the
    // sandbox.
    script_worker(R"(--status) said=$(cat probe); : > began
      while [ -d "$HOME" ] && [ ! -e go ]; do sleep 0.02; done; echo "$said";;)");
  }

  fs::path file = korvi_home / "policy.json";
  FakeFolderChooser chooser;
  PolicyEditor editor{worker, chooser};
};

TEST_F(PolicyEditing, WritesAPrivateFileAndShowsTheChangeBeforeTheWorkerDoes) {
  fs::remove(korvi_home);
  set_probe({{"version", "2"}});
  ASSERT_EQ(set(changes::Browser{true}), "");
  EXPECT_EQ(read_file(file), "{\n  \"approver\": \"desktop\",\n  \"browser\": true,\n  \"permissionMode\": \"ask\"\n}");
  EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(statuses.back()["policy"]["browser"], true);
  EXPECT_THAT(status().policy->roots, ElementsAre("/work"));
  EXPECT_TRUE(run_until([&] { return status().version == "2"; }));
}

TEST_F(PolicyEditing, StartsAfreshOnlyFromAFileWithoutRules) {
  hold_probes();
  // Blank text and JSON that isn't an object hold no rules that could be lost.
  for (const auto* text : {" \n", "[1]"}) {
    write_file(file, text).value();
    EXPECT_EQ(set(changes::Browser{false}), "");
    EXPECT_EQ(saved(), R"({"browser":false})"_json);
  }
  // These are a cut-off object, a byte that isn't UTF-8, and 100,000 open brackets, which could
  // exhaust the stack of a recursive parser.
  for (const auto& text : Texts{R"({"roots":)", "{\"a\":\"\xff\"}", std::string(100'000, '[')}) {
    write_file(file, text).value();
    EXPECT_THAT(set(changes::Browser{true}),
                StartsWith("The rules file at " + file.string() + " isn't valid JSON, so it can't be edited safely: "));
    EXPECT_EQ(read_file(file), text);
  }
  // Unlike a file's mode, a loop of links also stops the superuser.
  fs::remove(file);
  fs::create_symlink(file, file);
  EXPECT_THAT(set(changes::Browser{true}),
              StartsWith("The rules file at " + file.string() + " can't be read, so it can't be edited safely: "));
  EXPECT_TRUE(fs::is_symlink(file));
}

TEST_F(PolicyEditing, SavesNothingOfARefusedChange) {
  EXPECT_EQ(set(changes::PassportAll{{"notes", ""}, true}), "That isn't an app this machine knows.");
  // edit_policy itself accepts a root of "/", so this refusal belongs to set_policy. The folder
  // methods ask the chooser instead.
  for (const auto& change :
       std::to_array<Change>({changes::Root{"/"}, changes::AddRoot{"/"}, changes::ReplaceRoot{"/work", "/"}}))
    EXPECT_EQ(set(change), "A folder can only be added by choosing it.");

  // The path runs through probe, which is a file, so no folder can be created there.
  status().policy->path = home / "probe/policy.json";
  EXPECT_THAT(set(changes::Browser{true}), StartsWith("Couldn't create " + (home / "probe").string() + ": "));
  status().policy->path = "/";
  EXPECT_EQ(set(changes::Browser{true}), "That isn't a file this app can write.");
  status().policy->path = "";
  EXPECT_EQ(set(changes::Browser{true}), "This machine hasn't said where its rules are kept yet.");
  status().policy.reset();
  EXPECT_EQ(set(changes::Browser{true}), "This machine hasn't said where its rules are kept yet.");
  EXPECT_EQ(files_in_home(), 0);
}

TEST_F(PolicyEditing, AFullDiskOrAKillLeavesTheOldFileWhole) {
  const std::string old = R"({"denyTools":["Bash"]})";
  write_file(file, old).value();
  // The comma keeps the temporary FullDisk alive through the call to set and ends it with this
  // statement, so the checks below run under the usual limit.
  const auto refusal = (FullDisk(SIG_IGN), set(changes::Browser{true}));
  EXPECT_THAT(refusal, StartsWith("Couldn't write the rules: "));
  EXPECT_FALSE(status().policy->browser);
  EXPECT_EQ(files_in_home(), 1);

  // The signal's own action ends the process inside the write. A handler of ours would never run under ThreadSanitizer,
  // which defers signals, and in a child forked from threads never delivers them.
  const auto die_while_writing = [&] {
    const rlimit no_core_file{0, 0};
    ::setrlimit(RLIMIT_CORE, &no_core_file);
    const FullDisk full(SIG_DFL);
    (void)change_rules_file(file, changes::Browser{true}, {});
  };
  // The statement runs in a child process, so its limits and its death don't touch this one.
  EXPECT_EXIT(die_while_writing(), testing::KilledBySignal(SIGXFSZ), "");
  EXPECT_EQ(read_file(file), old);
  // Whatever the killed write left behind must not hinder the next change.
  EXPECT_EQ(set(changes::Browser{true}), "");
  EXPECT_EQ(saved()["denyTools"], Json{"Bash"});
}

TEST_F(PolicyEditing, ManyChangesAtOnceAllArriveInOrder) {
  hold_probes();
  Texts skills;
  std::size_t done = 0;
  for (int index = 0; index < 40; ++index) {
    const changes::Skill change{"notes", skills.emplace_back(std::to_string(index)), true};
    // All 40 are started before the test waits for any. Each change rewrites the whole file, so
    // two that overlapped could lose one, and the list would come out short.
    asio::co_spawn(tasks.executor(), editor.set_policy(change), [&](auto, auto) { ++done; });
  }
  ASSERT_TRUE(run_until([&] { return done == skills.size(); }));
  EXPECT_EQ(saved()["skills"]["notes"], skills);
  EXPECT_EQ(status().policy->skills["notes"], skills);
}

TEST_F(PolicyEditing, ARevokedRightLeavesTheStatusAtOnce) {
  const auto granted = R"({"passport":{"a":{"read":["me"]}},"chats":{"a":["read"]},"skills":{"a":["s"]},
    "connections":{"a":{"gmail":["read"]}},"preferRuntime":"r"})"_json;
  set_probe({{"policy", granted}});
  run(probe_worker(worker));
  hold_probes();
  const auto reported = status().policy;
  const std::pair<const char*, Change> revocations[] = {
      {"passport", changes::Passport{"a", false}},
      {"passport", changes::PassportAll{{"a"}, false}},
      {"chats", changes::Chats{"a", {}}},
      {"skills", changes::Skill{"a", "s", false}},
      {"connections", changes::Connection{"a", "gmail", {}}},
      {"preferRuntime", changes::PreferRuntime{""}},
  };
  // The file may also have lost the right since the worker last reported.
  for (const auto& content : {granted, R"({"path":"/elsewhere"})"_json}) {
    for (const auto& [key, change] : revocations) {
      write_file(file, content.dump()).value();
      // Each round starts again from the rights the worker reported, so an earlier round can't
      // make a later one pass.
      status().policy = reported;
      ASSERT_EQ(set(change), "");
      EXPECT_TRUE(statuses.back()["policy"][key].empty()) << key;
      // A "path" inside the file must not redirect the status.
      EXPECT_EQ(status().policy->path, file);
    }
  }
}

TEST_F(PolicyEditing, AProbeFromBeforeAChangeDoesNotUndoIt) {
  set_probe(R"({"version":"2","policy":{"chats":{"a":["read"]}}})"_json);
  hold_probes();
  tasks.spawn(probe_worker(worker));
  ASSERT_TRUE(run_until([&] { return path_exists(home / "began"); }));
  // The probe that follows the change fails, so version 2 can only come from the one held since
  // before it.
  script_worker("--status) exit 1;;");
  ASSERT_EQ(set(changes::Chats{"a", {}}), "");

  write_file(home / "go", "").value();
  ASSERT_TRUE(run_until([&] { return status().version == "2"; }));
  EXPECT_TRUE(status().policy->chats.empty());
}

TEST_F(PolicyEditing, AFileThatIsNoPolicyIsSavedButNotShown) {
  // The editor can change this object, but its roots don't read as a policy.
  write_file(file, R"({"roots":7})").value();
  EXPECT_EQ(set(changes::Browser{true}), "");
  EXPECT_EQ(saved()["browser"], true);
  EXPECT_FALSE(status().policy->browser);
}

TEST_F(PolicyEditing, ConcurrencyRestartsOnlyAMachineThatServes) {
  set_probe(R"({"policy":{"maxConcurrency":3}})"_json);
  ASSERT_EQ(set(changes::Concurrency{3}), "");
  EXPECT_TRUE(status().running);
  EXPECT_EQ(status().policy->max_concurrency, 3);

  run(pause(worker));
  set_probe(R"({"paired":false,"policy":{"maxConcurrency":4}})"_json);
  ASSERT_EQ(set(changes::Concurrency{4}), "");
  EXPECT_TRUE(status().paused && !status().running);
  EXPECT_EQ(status().policy->max_concurrency, 4);

  // The machine is no longer paused but isn't paired either, so it must stay stopped.
  status().paused = false;
  ASSERT_EQ(set(changes::Concurrency{5}), "");
  EXPECT_FALSE(status().running);

  status().paired = true;
  // Now a restart is due, and the missing script shows that it was tried. The change is saved by
  // then, so the file says 6 despite the refusal.
  fs::remove(resources / "runtime/worker.mjs");
  EXPECT_THAT(set(changes::Concurrency{6}), StartsWith("The worker script is missing"));
  EXPECT_EQ(saved()["maxConcurrency"], 6);
}

TEST_F(PolicyEditing, FoldersComeFromTheDialogAndJoinTheWorkersOwn) {
  hold_probes();
  // The chooser has no folder yet, and a cancelled dialog is a success that writes nothing.
  EXPECT_TRUE(run(editor.pick_root()));
  chooser.choice = refuse("Not that one.");
  EXPECT_EQ(run(editor.add_root()), refuse("Not that one."));
  EXPECT_FALSE(path_exists(file));

  // There is no file yet, so the editor starts from the roots the worker reported and writes /work
  // along with the change.
  ASSERT_EQ(set(changes::FolderTools{"/work", {"Bash"}, changes::Bucket{ToolBucket::deny}}), "");
  EXPECT_EQ(saved(), R"({"roots":["/work"],"folders":{"/work":{"denyTools":["Bash"]}}})"_json);
  fs::remove(file);

  chooser.choice = "/b";
  ASSERT_TRUE(run(editor.add_root()));
  EXPECT_EQ(saved()["roots"], Texts({"/work", "/b"}));
  chooser.choice = "/c";
  // /c takes the place of /work in the list, and pick_root below then replaces the whole list with
  // its one folder.
  ASSERT_TRUE(run(editor.change_root("/work")));
  EXPECT_EQ(saved()["roots"], Texts({"/c", "/b"}));
  ASSERT_TRUE(run(editor.pick_root()));
  EXPECT_THAT(status().policy->roots, ElementsAre("/c"));
}

}  // namespace
}  // namespace korvi
