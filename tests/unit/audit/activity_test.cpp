/*
 * Checks how AuditLog turns a growing file of JSON lines into the newest entries, a total and the
 * greatest stamp of each app. The entries come from the file's tail, while the total and the
 * stamps cover the whole file. An AuditLog remembers what it has counted and reads on from there,
 * so many tests write, read and write again on one object. The last test holds the quick
 * StampReader against the ordinary parser.
 */
#include "audit/activity.hpp"

#include <sys/stat.h>

#include <fstream>

#include "base/text.hpp"
#include "support/fakes.hpp"
#include "support/sandbox.hpp"

namespace korvi {
namespace {

using testing::ElementsAre;
using testing::Pair;

std::string run_line(std::string_view app, std::string_view at, std::string_view task = "") {
  return Json{{"kind", "run"}, {"appId", app}, {"at", at}, {"task", task}}.dump() + '\n';
}

std::string nested(std::size_t levels) { return std::string(levels, '[') + std::string(levels, ']'); }

struct Audit : Sandbox {
  // An ofstream creates a file but not its folder, and `append` would lose its text without a
  // word.
  Audit() { fs::create_directory(korvi_home); }

  void append(const std::string& text) const { std::ofstream(path, std::ios::app) << text; }

  Activity read_log() { return run(log.activity()); }

  // The stamps are padded with zeros because they are compared as text: "00010" follows "00009",
  // whereas "10" would come before "9".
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
  // The last line has neither its closing brace nor its newline yet, so it doesn't count towards
  // the 3000.
  append(lines(3000, "a") + R"({"at":"00001","appId":"a")");
  auto activity = run(log.activity());
  EXPECT_EQ(activity.total, 3000);
  EXPECT_EQ(activity.entries.size(), 200);
  EXPECT_EQ(activity.entries[0].at, "02999");
  EXPECT_EQ(activity.entries[0].kind, "event");

  // The first piece completes the open line, which makes 3001. The approval for r12 under /tmp is
  // neither counted nor listed but still stamps its app, and the one for run12 brings the total to
  // 3002.
  append(
      "}\n"
      R"({"at":"9","appId":"t","kind":"approval","runId":"r12","cwd":"/tmp/x"})"
      "\n"
      R"({"kind":"approval","runId":"run12","cwd":"/tmp/x"})"
      "\n");
  activity = run(log.activity());
  EXPECT_EQ(activity.total, 3002);
  EXPECT_EQ(activity.entries[1].at, "00001");
  // App "a" keeps "02999" although its line with "00001" was finished later: the greatest stamp
  // stays, not the latest.
  EXPECT_EQ(activity.last_by_app, (Times{{"a", "02999"}, {"t", "9"}}));
}

TEST_F(Audit, CountsDamagedLinesButListsNone) {
  const std::string stamp = R"({"at":"9","appId":"bad","x":)";
  // Five lines that must give no stamp: one of more than five million bytes, one that isn't UTF-8,
  // one with nine thousand open brackets, one with `at` twice and one with a number as `at`. All
  // are counted, so with the good line the total is 6.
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
  // The new log is longer than the old one, so its size alone doesn't tell that it is another
  // file.
  append(lines(5, "new"));
  EXPECT_EQ(run(log.activity()).last_by_app, (Times{{"new", "00004"}}));
  // One line in place of five leaves less than was already counted, so the count has to begin
  // again.
  write_file(path, lines(1, "cut")).value();
  EXPECT_EQ(run(log.activity()).total, 1);
}

TEST_F(Audit, TellsWhenTheLogComesAndGoes) {
  Events events;
  const Heard changes(events, "korvi://activity");
  // Waiting until the watcher sleeps again makes sure that its check is over before the events are
  // counted.
  const auto after_a_second = [&] {
    clock.advance(1s);
    EXPECT_TRUE(run_until([&] { return clock.has_sleeper(1s); }));
    return changes.size();
  };
  tasks.spawn(watch_audit_log(clock, events));
  EXPECT_EQ(after_a_second(), 0);
  append("x");
  EXPECT_EQ(after_a_second(), 1);
  // The file is still there, so another second brings no second event.
  EXPECT_EQ(after_a_second(), 1);
  fs::remove(path);
  EXPECT_EQ(after_a_second(), 2);
}

TEST_F(Audit, IsEmptyWithoutAFileToRead) {
  const auto* empty = R"({"entries":[],"total":0,"lastByApp":{}})";
  // A first read fills the remembered counts, which must not outlive the file.
  append(run_line("a", "1"));
  EXPECT_EQ(read_log().total, 1);
  fs::remove(path);
  EXPECT_EQ(write_json(read_log()), empty);
  // A plain open of a FIFO blocks until a writer comes, so this also checks that the call returns
  // at all.
  ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
  EXPECT_EQ(write_json(read_log()), empty);
}

TEST_F(Audit, ShowsCountsAndStampsEachKindOfLine) {
  const auto stamped = [](const std::string& rest) { return R"({"at":"1","appId":"a",)" + rest + "}"; };
  const auto approval = [&](const char* run, const char* cwd) {
    return stamped(fmt::format(R"("kind":"approval","runId":"{}","cwd":"{}")", run, cwd));
  };
  // The three numbers vary on their own. An approval for r12 in /tmp is hidden and uncounted yet
  // stamps its app, whereas run12, a bare r or the folder /tmpx makes it an ordinary line. With a
  // number as `ok` the line can't be read as an approval, so it is counted but not listed. A bad
  // byte inside a string does no harm, but one outside makes the line unreadable.
  const std::tuple<std::string, std::size_t, std::size_t, std::size_t> lines[] = {
      // The line, and then its entries, its total and its apps.
      {approval("r12", "/tmp/x"), 0, 0, 1},
      {approval("r12", "/tmp/\xFF"), 0, 0, 1},
      {approval("run12", "/tmp/x"), 1, 1, 1},
      {approval("r", "/tmp/x"), 1, 1, 1},
      {approval("r12", "/tmpx"), 1, 1, 1},
      {R"({"kind":"run","runId":"r1","cwd":"/tmp/x"})", 1, 1, 0},
      {R"({"kind":"approval","runId":"r1","cwd":"/tmp/x","ok":1})", 0, 1, 0},
      {"\u00A0" + stamped("\"task\":\"\xFF\"") + " \r", 1, 1, 1},
      {stamped(R"("ok":"yes")"), 0, 1, 1},
      {stamped(R"("at":"2")"), 0, 1, 0},
      {stamped(R"("input":)" + nested(100'000)), 0, 1, 0},
      {R"({"at":"1","appId":"a","task":"ha)", 0, 1, 0},
      {std::string("\0\xFF junk", 7), 0, 1, 0},
      {"[]", 0, 1, 0},
      {"", 0, 1, 0},
  };
  for (const auto& [line, entries, total, apps] : lines) {
    // Replacing the file makes the log start over, so the numbers belong to this line alone.
    ASSERT_TRUE(replace_file(path, line + '\n'));
    const auto read = read_log();
    EXPECT_EQ(std::tuple(read.entries.size(), read.total, read.last_by_app.size()), std::tuple(entries, total, apps))
        << line.substr(0, 100);
  }
}

TEST_F(Audit, ShowsTheNewestLinesOfTheTailAndCountsAll) {
  // At most 200 entries are listed, newest first, so 250 lines give "250" down to "51".
  for (int number = 1; number <= 250; ++number) append(run_line("a", std::to_string(number)));
  auto read = read_log();
  ASSERT_EQ(read.entries.size(), 200);
  EXPECT_EQ(read.entries.front().at, "250");
  EXPECT_EQ(read.entries.back().at, "51");
  EXPECT_EQ(read.total, 250);

  // The tail is limited in bytes too: of six lines with 100,000 bytes of task each, five fit
  // whole. All six are counted, and their apps join "a".
  for (const auto* app : {"b", "c", "d", "e", "f", "g"}) append(run_line(app, "1", std::string(100'000, 'x')));
  read = read_log();
  EXPECT_EQ(read.entries.size(), 5);
  EXPECT_EQ(read.total, 256);
  EXPECT_EQ(read.last_by_app.size(), 7);
  EXPECT_EQ(read.last_by_app["a"], "99") << "the greatest, byte by byte";
}

TEST_F(Audit, CountsALineOnceItsEndHasArrived) {
  std::uint64_t total = 0;
  for (const std::size_t length : {10, 70'000, 5'000'000}) {
    const auto line = run_line("long", std::to_string(total), std::string(length, 'x'));
    // Without its newline the line may be listed already, if it fits into the tail, but it isn't
    // counted. Counting it now would count it again when the newline arrives.
    append(line.substr(0, line.size() - 1));
    const auto early = read_log();
    EXPECT_EQ(early.total, total) << length;
    EXPECT_EQ(!early.entries.empty() && early.entries[0].app_id == "long", length < 500'000) << length;
    append('\n' + run_line("next", std::to_string(total)));
    EXPECT_EQ(read_log().total, total += 2) << length;
  }
  // The third "long" line had the stamp "4" but is too long to be stamped, so "2" from the second
  // round remains.
  EXPECT_THAT(read_log().last_by_app, ElementsAre(Pair("long", "2"), Pair("next", "4")));
}

TEST_F(Audit, ReadsNothingTwice) {
  // Both a counted line and the start of an overlong one, so a change in place goes unseen.
  append(run_line("a", "1") + std::string(5 << 20, 'x'));
  EXPECT_EQ(read_log().total, 1);
  // Opening an fstream this way doesn't shorten the file. The new line is as long as the one it
  // covers, and the two newlines fall into the long line; a second reading would find app "b" and
  // too many lines.
  std::fstream(path) << run_line("b", "1") << "\n\n";
  append('\n' + run_line("c", "2"));
  const auto read = read_log();
  // The line of "a", the long line once its newline has come, and the line of "c".
  EXPECT_EQ(read.total, 3);
  EXPECT_THAT(read.last_by_app, ElementsAre(Pair("a", "1"), Pair("c", "2")));
}

TEST_F(Audit, CallsAtOnceCountEachLineOnce) {
  append(fmt::to_string(fmt::join(std::vector(20'000, run_line("a", "1")), "")));
  std::vector<std::uint64_t> totals;
  // A coroutine keeps its parameters but not its lambda's captures, so the log and the answers
  // come in as arguments.
  const auto ask = [](AuditLog& asked, std::vector<std::uint64_t>& answers) -> Task<> {
    answers.push_back((co_await asked.activity()).total);
  };
  // The six calls share one log and may overlap. If two of them counted the same stretch, a total
  // would exceed 20,000.
  for (int call = 0; call < 6; ++call) tasks.spawn(ask(log, totals));
  ASSERT_TRUE(run_until([&] { return totals.size() == 6; }));
  EXPECT_THAT(totals, testing::Each(20'000));
}

TEST(AuditStamp, AgreesWithTheUsualReader) {
  std::vector<std::string> lines = {R"({"at":1,"appId":"a"})",
                                    R"({"at":"1","appId":null})",
                                    R"(["at","appId"])",
                                    R"({"x":{"at":"1","appId":"a"}})",
                                    R"({"\u0061t":"\u0000é","appId":"\n"})",
                                    R"({"at":"1","appId":"a","\u0061t":"2"})",
                                    R"({"at":"1","appId":"a"}{})",
                                    "\uFEFF{\"at\":\"1\",\"appId\":\"a\"}"};
  // Values at the edges of what JSON allows: numbers out of range or badly written, halves of
  // surrogate pairs, repeated keys and deep nesting. The object around each value adds a level, so
  // nested(127) makes a depth of 128.
  std::vector<std::string> values = {"1e999",
                                     "1e-999",
                                     "-0",
                                     "01",
                                     "1.",
                                     "1e",
                                     "18446744073709551616",
                                     "-9223372036854775809",
                                     std::string(400, '9'),
                                     R"("\ud800")",
                                     R"("\udc00")",
                                     R"("\ud800\u0041")",
                                     R"("\ud800\ud800")",
                                     R"("\ud83d\ude00")",
                                     "\"\xED\xA0\x80\"",
                                     R"([{"k":1,"k":2}])",
                                     nested(127),
                                     nested(128),
                                     nested(2000)};
  std::string wide = "{";
  for (int key = 0; key < 40; ++key) wide += fmt::format(R"("{}":0,)", key);
  // The first object has 41 different keys, while the second repeats "39", the last one the loop
  // wrote.
  values.insert(values.end(), {wide + R"("new":0})", wide + R"("39":0})"});
  for (const auto& value : values) lines.push_back(R"({"at":"1","appId":"a","x":)" + value + "}");

  // And one good line with every byte changed in turn.
  const std::string good = R"({"appId":"a","at":"1","as":[true,null,false,-1.5e3,10,{"k":"\ud83d\ude00\n"}]})";
  // Place 9 is the quote that opens the value of `appId`.
  for (std::size_t place = 9; place < good.size(); ++place)
    for (int byte = 0; byte < 256; ++byte) lines.emplace_back(good)[place] = static_cast<char>(byte);

  // One reader serves all lines, so anything a bad line left behind in it would show in a later
  // result.
  StampReader reader;
  for (const auto& line : lines) {
    // The reader is given room behind the line, filled with braces. Were it to take them for part
    // of the line, an object that isn't closed would seem whole and the two results would differ.
    const auto padded = line + std::string(StampReader::padding, '}');
    const auto* quick = reader.read_stamp({padded.data(), line.size()});
    const auto usual = parse_record<Stamp>(trim(decode_utf8(line)));
    EXPECT_EQ(quick ? write_json(*quick) : "", usual ? write_json(*usual) : "") << line;
  }
}

}  // namespace
}  // namespace korvi
