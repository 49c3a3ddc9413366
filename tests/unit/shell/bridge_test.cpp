#include "shell/bridge.hpp"

#include "support/fakes.hpp"
#include "support/sandbox.hpp"

namespace korvi {
namespace {

std::string kind_of(Json change) { return change.value("kind", ""); }

struct BridgeTest : Sandbox {
  BridgeTest() { commands.main_thread("look", kind_of, "change"); }

  // The answer or the refusal of one message that bears the page's key.
  std::string send(std::string_view message) {
    const auto script = bridge.page_script();
    const auto key = script.substr(script.rfind("(\"") + 2, script.rfind("\")") - script.rfind("(\"") - 2);
    std::string said;
    bridge.receive(key + std::string(message), [&](Answer answer) { said = answer ? *answer : answer.error(); });
    return said;
  }

  Context context;
  CommandTable<> commands{tasks.executor()};
  Events events;
  SlowWindow window;
  Bridge bridge{context, commands, events, window, [](const auto&, const auto&) {}};
};

TEST_F(BridgeTest, AKeyGivenTwiceIsRefusedWhereItCounts) {
  const auto* twice_in_change = "invalid args `change` for command `look`: duplicate field `kind`";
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

}  // namespace
}  // namespace korvi
