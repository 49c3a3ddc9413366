#include "ask/quick_ask.hpp"

#include "support/worker_sandbox.hpp"

namespace korvi {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

Json event(const std::string& id, const std::string& type, const Json& text = {}, const Json& message = {}) {
  return {{"id", id}, {"type", type}, {"text", text}, {"message", message}};
}

class QuickAskTest : public WorkerSandbox {
 protected:
  ~QuickAskTest() override { run(asks.shut_down()); }

  Result<> ask(std::string id, std::vector<AskTurn> turns = {}) {
    return run(asks.quick_ask(std::move(id), {}, {}, std::move(turns)));
  }

  // The worker answers with its process id, and then does `rest`.
  pid_t start_talking(const std::string& id, const std::string& rest) {
    // `$$` is the shell's own process id, so the caller can later ask whether this very process is
    // alive.
    script_worker(R"(ask) read -r line; echo "{\"type\":\"text\",\"text\":\"$$\"}"; )" + rest + ";;");
    // Earlier asks may have left events behind, so the first new one is at index `before`, not at
    // 0.
    const auto before = heard.size();
    EXPECT_TRUE(ask(id));
    EXPECT_TRUE(run_until([&] { return heard.size() > before; }));
    EXPECT_EQ(heard.at(before)["id"], id);
    return std::stoi(heard.at(before)["text"].get<std::string>());
  }

  QuickAsks asks{runner, events, clock, tasks};
  Heard heard{events, "korvi://ask"};
};

TEST_F(QuickAskTest, RefusesWithoutAnEvent) {
  // Empty, one character over the limit (64 pass in the next test), a hyphen and a letter outside
  // ASCII.
  for (const auto& id : std::vector<std::string>{"", std::string(65, 'a'), "a-b", "é"})
    EXPECT_EQ(ask(id), refuse("That ask has no name.")) << id;
  EXPECT_THAT(worker_runs(), IsEmpty());

  // The worker closes its input at once, and a million bytes are more than a pipe holds, so the
  // write is sure to meet the closed end.
  script_worker("ask) exec <&-; stay;;");
  EXPECT_EQ(ask("a", {{"you", std::string(1'000'000, 'x')}}), refuse("Couldn't send the question: Broken pipe"));

  fs::remove(resources / "runtime/worker.mjs");
  EXPECT_EQ(ask("a"), refuse(runner.resolve_worker_runtime().error()));
  EXPECT_THAT(heard, IsEmpty());
}

TEST_F(QuickAskTest, WritesTheConversationAsOneLine) {
  script_worker(R"(ask) read -r line; printf '%s\n' "$line" >> asked; echo '{"type":"done"}';;)");
  ASSERT_TRUE(ask(std::string(64, 'Z')));
  ASSERT_TRUE(run_until([&] { return heard.size() == 1; }));
  // Turns can be read from objects or from plain arrays. The newline inside the first one must
  // stay escaped, or the worker's `read -r` would get only part of the question.
  const auto turns = read_json<std::vector<AskTurn>>(R"([{"role":"you","text":"a\nb"},["ai","c"]])"_json);
  ASSERT_TRUE(run(asks.quick_ask("b", "codex", "", turns.value())));
  ASSERT_TRUE(run_until([&] { return heard.size() == 2; }));

  EXPECT_EQ(read_file(home / "asked"), R"({"model":null,"runtime":null,"turns":[]}
{"model":"","runtime":"codex","turns":[{"role":"you","text":"a\nb"},{"role":"ai","text":"c"}]}
)");
  EXPECT_THAT(worker_runs(), ElementsAre("ask", "ask"));
}

TEST_F(QuickAskTest, TurnsLinesIntoEventsUpToTheFirstEnd) {
  // In the first answer, lines that are no object or have no known type give no event, a text of 7
  // becomes null, and what follows `done` is dropped. An answer that stops without an end, or
  // holds a byte that isn't UTF-8, gives an error without a message.
  const std::vector<std::pair<std::string, std::vector<Json>>> cases{
      {"working\n[1]\n{\"type\":\"progress\"}\n{\"type\":1}\n{\"type\":\"text\",\"text\":\"Hi\"}\n"
       "{\"type\":\"text\",\"text\":7}\n{\"type\":\"done\"}\n{\"type\":\"text\"}\n",
       {event("a", "text", "Hi"), event("a", "text"), event("a", "done")}},
      {"{\"type\":\"error\",\"message\":\"No.\"}\n{\"type\":\"done\"}\n", {event("a", "error", {}, "No.")}},
      {"", {event("a", "error")}},
      {"\xff\n{\"type\":\"done\"}\n", {event("a", "error")}},
  };
  script_worker("ask) read -r line; cat answer;;");
  for (const auto& [answer, expected] : cases) {
    heard.clear();
    write_file(home / "answer", answer).value();
    ASSERT_TRUE(ask("a"));
    ASSERT_TRUE(run_until([&] { return heard.size() >= expected.size(); }));
    // The next round uses the same id on the same object, so this ask has to be over first.
    run(asks.shut_down());
    EXPECT_THAT(heard, ElementsAreArray(expected)) << answer;
  }
}

TEST_F(QuickAskTest, AStopClosesTheInputAndKillsAfterTwoSeconds) {
  const auto other = start_talking("other", "cat");
  const auto process = start_talking("a", R"(cat; echo '{"type":"done"}'; : > closed; stay)");
  asks.quick_ask_stop("unknown");
  asks.quick_ask_stop("a");
  // The file shows that `cat` saw its input end, and the sleeper that the two seconds have begun.
  // Advancing the clock before that would not count towards them.
  ASSERT_TRUE(run_until([&] { return path_exists(home / "closed") && clock.has_sleeper(2s); }));
  EXPECT_TRUE(is_alive(process));
  clock.advance(2s);
  ASSERT_TRUE(run_until([&] { return !is_alive(process); }));

  EXPECT_TRUE(is_alive(other));
  run(asks.shut_down());
  EXPECT_FALSE(is_alive(other));
  // These are the two process ids; the `done` echoed after the stop is not passed on.
  EXPECT_EQ(heard.size(), 2);
}

TEST_F(QuickAskTest, AnAskThatWasTakenOverLeavesTheNewOneStoppable) {
  const auto first = start_talking("a", "cat");
  const auto second = start_talking("a", "cat");
  // The first worker ends by itself when its input closes, so its kill timer has to go as well.
  ASSERT_TRUE(run_until([&] { return !is_alive(first) && !clock.has_sleeper(2s); }));
  EXPECT_TRUE(is_alive(second));
  asks.quick_ask_stop("a");
  EXPECT_TRUE(run_until([&] { return !is_alive(second); }));
  EXPECT_EQ(heard.size(), 2);
}

TEST_F(QuickAskTest, AStopWhileTheQuestionIsBeingWrittenIsNotLost) {
  // This worker never reads, so the long question can't be written to its end.
  script_worker(R"(ask) echo '{"type":"text"}'; stay;;)");
  auto asking = asks.quick_ask("a", {}, {}, {{"you", std::string(1'000'000, 'x')}});
  asks.quick_ask_stop("a");
  EXPECT_TRUE(run(std::move(asking)));
  ASSERT_TRUE(run_until([&] { return clock.has_sleeper(2s); }));
  clock.advance(2s);
  run(asks.shut_down());
  EXPECT_THAT(heard, IsEmpty());
}

}  // namespace
}  // namespace korvi
