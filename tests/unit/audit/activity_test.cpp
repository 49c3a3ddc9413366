#include "audit/activity.hpp"

#include <fstream>

#include "support/fakes.hpp"
#include "support/sandbox.hpp"

namespace korvi {
namespace {

TEST(Summary, FollowsTheFirstRuleThatGivesOne) {
  const std::pair<std::string, std::string> cases[] = {
      {R"({"event":"op","kind":"git.push"})", "Pushed its branch"},
      {R"({"event":"op","kind":"deploy","branch":"main"})", "Ran deploy on main"},
      {R"({"event":"term_open","kind":"run"})", "Opened a terminal"},
      {R"({"kind":"run","task":""})", "A run"},
      {R"({"kind":"run_end"})", "Failed"},
      {R"({"kind":"grant","input":{"path":"/a/b"}})", "Asked to work in b"},
      {R"({"kind":"folder_rule","input":"/a"})", "something"},
      {R"({"kind":"consent"})", "Asked to use nothing"},
      {R"({"kind":"consent","items":["skill:notes","ßx:read","plain"]})",
       "Asked to use the notes skill, SSx (read) and plain"},
      {R"({"kind":"lent","skills":["writer"],"connections":{"slack":["read","write"]}})",
       "Lent the writer skill and Slack (read and write)"},
      {R"({"kind":"connection","service":"calendar","tool":"create_event","write":true,"ok":true})",
       "Changed Google Calendar: create event"},
      {R"({"kind":"connection","write":true})", "Tried to change A service: something"},
      {R"({"tool":"Read","input":{"file_path":7,"path":"/src/main.c"}})", "Read main.c"},
      {R"({"tool":"Bash","input":{"command":"ls a/b"}})", "Bash ls a/b"},
      {R"({"input":{"url":"é)" + std::string(48, 'x') + "\"}}", "something é" + std::string(47, 'x') + "…"},
  };
  for (const auto& [line, summary] : cases)
    EXPECT_EQ(summarize_audit_entry(parse_audit_line(line).value()).summary, summary);
  EXPECT_EQ(summarize_audit_entry({.input = {{"query", std::string(401, 'q')}}}).detail, std::string(400, 'q') + "…");
}

struct Audit : Sandbox {
  Audit() { fs::create_directory(korvi_home); }

  void append(const std::string& text) const { std::ofstream(path, std::ios::app) << text; }

  static std::string lines(int count, const std::string& app) {
    std::string text;
    for (int index = 0; index < count; ++index)
      text += Json{{"at", fmt::format("{:05}", index)}, {"appId", app}, {"task", std::string(200, 't')}}.dump() + '\n';
    return text;
  }

  using Times = std::map<std::string, std::string>;
  fs::path path = korvi_home / "audit.log";
  AuditLog log{tasks};
};

TEST_F(Audit, ListsTheNewestAndCountsAllWholeLines) {
  append(lines(3000, "a") + R"({"at":"00001","appId":"a")");
  auto activity = run(log.activity());
  EXPECT_EQ(activity.total, 3000);
  EXPECT_EQ(activity.entries.size(), 200);
  EXPECT_EQ(activity.entries[0].at, "02999");
  EXPECT_EQ(activity.entries[0].kind, "event");

  append(
      "}\n"
      R"({"at":"9","appId":"t","kind":"approval","runId":"r12","cwd":"/tmp/x"})"
      "\n"
      R"({"kind":"approval","runId":"run12","cwd":"/tmp/x"})"
      "\n");
  activity = run(log.activity());
  EXPECT_EQ(activity.total, 3002);
  EXPECT_EQ(activity.entries[1].at, "00001");
  EXPECT_EQ(activity.last_by_app, (Times{{"a", "02999"}, {"t", "9"}}));
}

TEST_F(Audit, CountsDamagedLinesButListsNone) {
  const std::string stamp = R"({"at":"9","appId":"bad","x":)";
  for (const auto& line :
       {std::string(5 << 20, ' ') + stamp + "1}", std::string("\xFF"), stamp + std::string(9000, '['),
        stamp + R"(1,"at":"8"})", std::string(R"({"at":9,"appId":"bad"})")})
    append(line + '\n');
  append(lines(1, "a"));
  const auto activity = run(log.activity());
  EXPECT_EQ(activity.total, 6);
  EXPECT_EQ(activity.last_by_app, (Times{{"a", "00000"}}));
  // The first line's readable end lies in the tail.
  EXPECT_EQ(activity.entries.size(), 2);
}

TEST_F(Audit, StartsOverOnAReplacedOrShortenedLog) {
  append(lines(2, "old"));
  EXPECT_EQ(run(log.activity()).total, 2);
  fs::remove(path);
  append(lines(5, "new"));
  EXPECT_EQ(run(log.activity()).last_by_app, (Times{{"new", "00004"}}));
  write_file(path, lines(1, "cut")).value();
  EXPECT_EQ(run(log.activity()).total, 1);
}

TEST_F(Audit, TellsWhenTheLogComesAndGoes) {
  Events events;
  const Heard changes(events, "korvi://activity");
  const auto after_a_second = [&] {
    clock.advance(1s);
    EXPECT_TRUE(run_until([&] { return clock.has_sleeper(1s); }));
    return changes.size();
  };
  tasks.spawn(watch_audit_log(clock, events));
  EXPECT_EQ(after_a_second(), 0);
  append("x");
  EXPECT_EQ(after_a_second(), 1);
  EXPECT_EQ(after_a_second(), 1);
  fs::remove(path);
  EXPECT_EQ(after_a_second(), 2);
}

}  // namespace
}  // namespace korvi
