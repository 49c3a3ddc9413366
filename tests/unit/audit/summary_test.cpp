/*
 * Checks the sentence, the detail and the values that summarize_audit_entry draws from one parsed
 * line of the log. Each case goes through `entry_of`, which parses the raw JSON first, so the
 * tables show lines as the log holds them. The first test covers the choice of the sentence, the
 * second the fallback on a tool's input, and the third the order and names of the written values.
 */
#include "audit/summary.hpp"

#include <gmock/gmock.h>

namespace korvi {
namespace {

ActivityEntry entry_of(std::string_view line) { return summarize_audit_entry(parse_audit_line(line).value()); }

// The event is looked at before the kind: `git.push` gives its sentence only with the event `op`,
// and `term_open` ignores the kind. A rule that finds nothing to say passes on, so an empty loan
// falls back on its tool, "Lend". Where there is no tool either, "something" is left.
TEST(AuditSummary, IsTheFirstRuleThatGivesASentence) {
  // An item is split at its first colon, so "ünicode:a:b" becomes "Ünicode (a:b)". Capitals follow
  // Unicode, which turns "ß" into "SS". A grant names only the last part of its path, while a
  // folder rule shows all of it. Anything but a true `ok` means that a run failed.
  const std::pair<const char*, const char*> lines[] = {
      {R"({"event":"op","kind":"git.push"})", "Pushed its branch"},
      {R"({"event":"op","kind":"git.worktree.remove","branch":"b"})", "Removed the workspace for b"},
      {R"({"event":"op","kind":"run","branch":"main"})", "Ran run on main"},
      {R"({"event":"op"})", "something"},
      {R"({"kind":"git.push","tool":"git"})", "git"},
      {R"({"event":"term_open","kind":"run"})", "Opened a terminal"},
      {R"({"event":"term_open","branch":"b"})", "Opened a terminal on b"},
      {R"({"event":"other","kind":"run","task":"Tidy"})", "Tidy"},
      {R"({"kind":"run","task":""})", "A run"},
      {R"({"kind":"run_end","ok":true})", "Finished"},
      {R"({"kind":"run_end","ok":null})", "Failed"},
      {R"({"kind":"grant","input":{"file_path":"/x","path":"/a/b"}})", "Asked to work in b"},
      {R"({"kind":"grant","input":"/a/b"})", "something"},
      {R"({"kind":"folder_rule","input":{"path":"/a/b/"}})", "Allowed inside /a/b/"},
      {R"({"kind":"consent"})", "Asked to use nothing"},
      {R"({"kind":"consent","items":["skill:notes","gmail:read","plain"]})",
       "Asked to use the notes skill, Gmail (read) and plain"},
      {R"({"kind":"consent","items":["ünicode:a:b","ßig:",":x"]})", "Asked to use Ünicode (a:b), SSig () and  (x)"},
      {R"({"kind":"lent","skills":["writer"],"connections":{"slack":["read","write"],"box":[]}})",
       "Lent the writer skill, Box () and Slack (read and write)"},
      {R"({"kind":"lent","skills":["writer"]})", "Lent the writer skill"},
      {R"({"kind":"lent","skills":[],"tool":"Lend"})", "Lend"},
      {R"({"kind":"connection","service":"calendar","tool":"create_an_event","write":true,"ok":true})",
       "Changed Google Calendar: create an event"},
      {R"({"kind":"connection","write":true})", "Tried to change A service: something"},
      {R"({"kind":"connection","service":"notion","tool":"find","ok":true})", "Read Notion: find"},
  };
  for (const auto& [line, summary] : lines) EXPECT_EQ(entry_of(line).summary, summary) << line;
}

TEST(AuditSummary, FallsBackOnTheToolAndItsInput) {
  // "é" takes two bytes in UTF-8, so a limit counted in bytes would cut these texts at half the
  // length.
  const auto accents = [](int count) { return fmt::to_string(fmt::join(std::vector<std::string>(count, "é"), "")); };
  // The first known key with a string decides: the number under `path` is passed over, but an
  // empty `file_path` still wins over `path`. A path shrinks to its last part, while a text with a
  // blank in it, even a no-break space, stays whole. The summary keeps 48 characters and the
  // detail 400; the ellipsis comes on top.
  const std::tuple<Json, std::string, Line::Text> inputs[] = {
      {{{"file_path", "/src/main.c"}, {"command", "x"}}, "Use main.c", "/src/main.c"},
      {{{"path", 7}, {"command", "ls -la a/b"}, {"url", "x"}}, "Use ls -la a/b", "ls -la a/b"},
      {{{"query", "a\u00A0b/c"}}, "Use a\u00A0b/c", "a\u00A0b/c"},
      {{{"file_path", ""}, {"path", "x"}}, "Use ", ""},
      {{{"pattern", accents(48)}}, "Use " + accents(48), accents(48)},
      {{{"url", accents(400)}}, "Use " + accents(48) + "…", accents(400)},
      {{{"url", accents(401)}}, "Use " + accents(48) + "…", accents(400) + "…"},
      {{{"other", "x"}}, "Use", std::nullopt},
      {Json::array({"path"}), "Use", std::nullopt},
  };
  for (const auto& [input, summary, detail] : inputs) {
    const auto entry = entry_of(Json{{"tool", "Use"}, {"input", input}}.dump());
    EXPECT_EQ(entry.summary, summary) << input;
    EXPECT_EQ(entry.detail, detail) << input;
  }
}

TEST(AuditSummary, CarriesTheLinesValuesInOrder) {
  // The values arrive in reverse and leave in a fixed order, without the unknown one. `event`
  // takes the place of `kind`, and the task gives no sentence here, since the kind isn't `run`.
  EXPECT_EQ(write_json(entry_of(R"({"write":true,"service":"s","via":"v","cwd":"c","reason":"why","decision":"d",
      "input":{"url":"u"},"tool":"T","error":"e","ok":false,"task":"t","runtime":"rt","app":"A","appId":"a",
      "runId":"r","kind":"k","event":"ev","at":"1","unknown":[]})")),
            R"({"at":"1","kind":"ev","runId":"r","appId":"a","app":"A","runtime":"rt","task":"t","ok":false,)"
            R"("error":"e","summary":"T u","tool":"T","detail":"u","decision":"d","reason":"why","cwd":"c","via":"v",)"
            R"("service":"s","write":true})");
  // A missing `runId` is written as null, not left out.
  EXPECT_THAT(write_json(entry_of("{}")), testing::StartsWith(R"({"at":"","kind":"event","runId":null,)"));
}

}  // namespace
}  // namespace korvi
