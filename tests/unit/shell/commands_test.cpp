/*
 * Runs three calls of one delayed command side by side and checks that the answers come in the
 * order in which the calls finish.
 */
#include "shell/commands.hpp"

#include "support/sandbox.hpp"

namespace korvi {
namespace {

Task<Result<std::string>> say_later(Clock& clock, std::uint32_t seconds, std::optional<std::string> word) {
  co_await clock.sleep(std::chrono::seconds(seconds));
  if (!word) co_return refuse("Nothing to say.");
  co_return *word;
}

using CommandsTest = Sandbox;

TEST_F(CommandsTest, RunSideBySideAndStopAtTheFirstBadArgument) {
  CommandTable<Clock> table(tasks.executor(), clock);
  table.task("say", say_later, "seconds", "word");

  std::vector<std::string> answers;
  // The last call lacks `seconds` and has a wrong `word`. Only the first fault, in the order of
  // registration, is reported.
  for (const auto* arguments : {R"({"seconds":2,"word":"slow"})", R"({"seconds":1})", R"({"word":5})"}) {
    CommandCall call{"say", Json::parse(arguments)};
    Reply reply = [&](Answer answer) { answers.push_back(answer ? *answer : answer.error()); };
    ASSERT_TRUE(table.invoke_handler(call, reply));
  }
  // The bad call answers with no clock movement, the one-second call after the first advance and
  // the two-second call after the second.
  for (std::size_t count = 1; count <= 3; ++count) {
    ASSERT_TRUE(run_until([&] { return answers.size() == count && (count > 1 || clock.has_sleeper(1s)); }));
    clock.advance(1s);
  }
  EXPECT_THAT(answers, testing::ElementsAre("command say missing required key seconds", "Nothing to say.", "\"slow\""));
}

}  // namespace
}  // namespace korvi
