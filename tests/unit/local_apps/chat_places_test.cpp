#include "local_apps/chat_places.hpp"

#include "support/worker_sandbox.hpp"

namespace korvi {
namespace {

class ChatPlacesTest : public WorkerSandbox {
 protected:
  // Lets the loop make one pass, and gives how often the worker has been told so far.
  std::size_t pass(Duration pause = 60s) {
    EXPECT_TRUE(run_until([&] { return clock.has_sleeper(pause); }));
    clock.advance(pause);
    EXPECT_TRUE(run_until([&] { return clock.has_sleeper(60s); }));
    return worker_runs().size();
  }

  fs::path file = korvi_home / "chat-places.json";
};

TEST_F(ChatPlacesTest, HoldsTheBundledAppsWithLiveChatsInOrder) {
  const auto sessions = home / ".claude/sessions";
  fs::create_directories(sessions);
  write_file(sessions / "1.json", R"({"sessionId":"b","startedAt":70})").value();
  write_file(sessions / "2.json", R"({"sessionId":"b","startedAt":50})").value();
  write_file(sessions / "3.json", R"({"sessionId":"a"})").value();
  write_file(sessions / "4.json", R"({"sessionId":"c","startedAt":10})").value();
  write_file(file, R"({"at":7})").value();

  ASSERT_TRUE(write_chat_places({{.name = "Z", .bundle = "/z.app", .pids = {1, 2, 3, 1}, .running = {"b", "a", "b"}},
                                 {.name = "Other", .pids = {4}, .running = {"c"}},
                                 {.name = "Idle", .bundle = "/idle.app", .pids = {4}},
                                 {.name = "A", .bundle = "/a.app", .layout = {"y", "x"}}},
                                ManualClock::start_date));
  EXPECT_EQ(read_file(file), R"({"apps":[{"bundle":"/a.app","codex":[],"layout":["x","y"],"name":"A","running":[]},)"
                             R"({"bundle":"/z.app","codex":[],"layout":[],"name":"Z","running":["a","b","b"]}],)"
                             R"("at":1800000000000,"started":{"b":50},"was":7})");

  for (const auto* before : {R"({"at":-1})", R"({"at":1.5})", R"({"at":"1"})", "[1]", "{"}) {
    write_file(file, before).value();
    ASSERT_TRUE(write_chat_places({}, std::chrono::system_clock::time_point(-1s)));
    EXPECT_EQ(read_file(file), R"({"apps":[],"at":0,"started":{},"was":null})") << before;
  }
}

TEST_F(ChatPlacesTest, TheWorkerHearsOfEachChangeWhateverFailsInBetween) {
  script_worker("passport) [ ! -e refuse ] && echo {};;");
  Result<std::vector<LocalApp>> found;
  tasks.spawn(chat_places_loop(worker, [&] { return found.value(); }));
  EXPECT_EQ(pass(20s), 1);
  EXPECT_EQ(pass(), 1);
  EXPECT_EQ(json_member(Json::parse(read_file(file).value()), "at"), 1'800'000'080'000);

  found = refuse("makes the scan throw");
  EXPECT_EQ(pass(), 1);

  found = std::vector<LocalApp>{{.name = "A", .bundle = "/a.app", .codex = {"x"}}};
  fs::remove_all(korvi_home);
  EXPECT_EQ(pass(), 1);

  fs::create_directory(korvi_home);
  write_file(home / "refuse", "").value();
  EXPECT_EQ(pass(), 2);
  fs::remove(home / "refuse");
  EXPECT_EQ(pass(), 3);
  EXPECT_EQ(pass(), 3);
  EXPECT_THAT(worker_runs(), testing::Each("passport places"));
}

}  // namespace
}  // namespace korvi
