/*
 * Sends the bridge messages as the page would and checks the text that comes back, for single
 * calls and for several calls in one JSON array. One command answers at once, the other only after
 * the fake clock has moved a second, so the test decides when a batch can finish.
 */
#include "shell/bridge.hpp"

#include "support/fakes.hpp"
#include "support/sandbox.hpp"

namespace korvi {
namespace {

std::string kind_of(Json change) { return change.value("kind", ""); }

Task<Result<std::string>> later(Clock& clock, std::string word) {
  co_await clock.sleep(std::chrono::seconds(1));
  co_return word;
}

struct BridgeTest : Sandbox {
  BridgeTest() {
    commands.main_thread("look", kind_of, "change");
    commands.task("later", later, "word");
  }

  // The answer or the refusal of one message that bears the page's key.
  std::string send(std::string_view message) {
    // The key stands in the page script between the last `("` and the last `")`, and the 2 skips
    // the opening pair.
    const auto script = bridge.page_script();
    const auto key = script.substr(script.rfind("(\"") + 2, script.rfind("\")") - script.rfind("(\"") - 2);
    // Cleared first, so that an empty result means no answer yet. A late answer still lands here
    // through the callback after send() has returned.
    said_last.clear();
    bridge.receive(key + std::string(message),
                   [this](Answer answer) { said_last = answer ? *answer : answer.error(); });
    return said_last;
  }

  std::string said_last;

  Context context;
  CommandTable<Clock> commands{tasks.executor(), clock};
  Events events;
  SlowWindow window;
  Bridge bridge{context, commands, events, window, [](const auto&, const auto&) {}};
};

TEST_F(BridgeTest, AKeyGivenTwiceIsRefusedWhereItCounts) {
  const auto* twice_in_change = "invalid args `change` for command `look`: duplicate field `kind`";
  // A repeated key is refused in the call itself and at any depth of an argument that the command
  // takes. `more` is no argument of `look`, so its repeats don't matter.
  const std::pair<const char*, std::string> cases[] = {
      {R"({"name":"look","arguments":{"change":{"kind":"tools","on":1}}})", R"("tools")"},
      {R"({"name":"look","arguments":{"change":{"kind":"tools","kind":"browser"}}})", twice_in_change},
      {R"({"name":"look","arguments":{"change":{"kind":"a","list":[{},{"x":1,"x":2}]}}})",
       "invalid args `change` for command `look`: duplicate field `x`"},
      {R"({"name":"look","arguments":{"change":{"kind":"a"},"change":{"kind":"b"}}})",
       "invalid args `change` for command `look`: duplicate field `change`"},
      {R"({"name":"look","arguments":{"change":{"kind":"a"},"more":{"x":1,"x":2},"more":3}})", R"("a")"},
      {R"({"name":"look","name":"quit","arguments":{}})", "That command couldn't be read: duplicate field `name`"},
  };
  for (const auto& [message, said] : cases) EXPECT_EQ(send(message), said) << message;
}

TEST_F(BridgeTest, CallsSentTogetherAreEachRunAndAnsweredInOrderOnceAllHave) {
  // Each call is a text of its own, so that each is read, checked and refused as if it had come alone.
  const auto together = write_json(std::vector<std::string>{
      R"({"name":"later","arguments":{"word":"slow"}})",
      R"({"name":"look","arguments":{"change":{"kind":"a","kind":"b"}}})",
      R"({"name":"look","arguments":{"change":{"kind":"a"}}})",
      R"({"name":"plugin:event|emit"})",
      R"(["{\"name\":\"look\"}"])",
  });
  // The first call is still asleep, so nothing is said yet, though the others need no clock.
  const auto said = send(together);
  EXPECT_EQ(said, "");
  ASSERT_TRUE(run_until([&] { return clock.has_sleeper(1s); }));
  clock.advance(1s);
  std::string answered;
  ASSERT_TRUE(run_until([&] {
    answered = said_last;
    return !answered.empty();
  }));
  // The last text is itself an array. It isn't opened as a second batch but refused in its own
  // place.
  EXPECT_EQ(answered, R"([{"ok":"slow"},)"
                      R"({"error":"invalid args `change` for command `look`: duplicate field `kind`"},{"ok":"a"},)"
                      R"({"error":"Command plugin:event|emit not allowed by ACL"},)"
                      R"({"error":"That command couldn't be read: invalid type: unit value, expected a string"}])");

  // An empty batch is answered at once. An element that isn't a text refuses the whole batch, not
  // just its own place.
  EXPECT_EQ(send("[]"), "[]");
  EXPECT_THAT(send(R"(["{\"name\":\"look\"}",1])"), testing::StartsWith("That command couldn't be read: "));
}

}  // namespace
}  // namespace korvi
