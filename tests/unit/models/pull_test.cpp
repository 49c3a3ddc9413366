#include "models/pull.hpp"

#include "support/http_server.hpp"
#include "support/worker_sandbox.hpp"

namespace korvi {
namespace {

using testing::ElementsAre;

// A count left out is null, which is also what a total of -1 or a completed of 1.5 must turn into.
Json progress(const std::string& status, const Json& total = {}, const Json& completed = {}) {
  return {{"model", "m:1"}, {"status", status}, {"total", total}, {"completed", completed}, {"done", false}};
}

Json last(const Json& error, const std::string& model = "m:1") {
  return {{"model", model}, {"done", true}, {"error", error}};
}

class PullTest : public WorkerSandbox {
 protected:
  PullTest() {
    install_system_program("curl");
    // Requests are expected at /api/pull, so the repeated /v1 and the slashes at the end must be
    // stripped.
    status().runtimes = {{.id = "codex"}, {.id = "ollama", .endpoint = server.origin() + "/v1/v1//"}};
    server.respond = [this](const auto&) { return response; };
  }

  void pull_to_end() {
    // Without this the closing event of an earlier pull would end the wait at once.
    heard.clear();
    ASSERT_TRUE(pulls.pull_model("ollama", "m:1"));
    ASSERT_TRUE(run_until([&] { return !heard.empty() && heard.back()["done"] == true; }));
  }

  HttpServer server{tasks};
  HttpServer::Response response;
  ModelPulls pulls{worker};
  Heard heard{events, "korvi://pull"};
};

TEST_F(PullTest, Refuses) {
  for (const auto* model : {"", "a b", "a\"b"})
    EXPECT_EQ(pulls.pull_model("none", model), refuse("That isn't a model name."));
  for (const auto* runtime : {"none", "codex"})
    EXPECT_EQ(pulls.pull_model(runtime, "m"), refuse("That runtime isn't on this machine."));
  fs::remove(root / "bin/curl");
  EXPECT_EQ(pulls.pull_model("ollama", "m"), refuse("Couldn't start the download: No such file or directory"));
}

TEST_F(PullTest, ReportsEveryLineAndThenTheEnd) {
  // The total doesn't fit in 32 bits. Of the three odd lines in the middle one is dropped and two
  // report an empty status. The last line counts although no line break ends it.
  response.body = R"({"status":"pulling","digest":"x","total":5000000000,"completed":0}
no JSON
7
{"status":1,"error":2,"total":-1,"completed":1.5}
{"status":"success"})";
  pulls.cancel_pull();
  tasks.loop().poll();
  pull_to_end();
  EXPECT_THAT(heard, ElementsAre(progress("pulling", 5'000'000'000, 0), progress(""), progress(""), progress("success"),
                                 last(nullptr)));
  ASSERT_EQ(server.requests.size(), 1);
  EXPECT_EQ(server.requests[0].method, "POST");
  EXPECT_EQ(server.requests[0].target, "/api/pull");
  EXPECT_EQ(server.requests[0].body, R"({"model":"m:1"})");
}

TEST_F(PullTest, NoFailureLooksLikeAFinishedPull) {
  // The chunked answer lacks the closing chunk of size zero, and \xff is never valid in UTF-8.
  // That third connection stays open, so the pull has to end by itself.
  const std::vector<std::pair<HttpServer::Response, std::vector<Json>>> cases{
      {{.body = "{\"error\":\"no such model\"}\n{}\n"}, {last("no such model")}},
      {{.body = "3\r\n{}\n\r\n", .headers = "Transfer-Encoding: chunked\r\n"},
       {progress(""), last("The download was cut off.")}},
      {{.body = "{}\n\xff\n", .stays_open = true}, {progress(""), last("Couldn't read the download.")}},
      {{.body = "404 page not found\n", .status = 404}, {last("That runtime didn't answer.")}},
  };
  for (const auto& [answer, expected] : cases) {
    response = answer;
    pull_to_end();
    EXPECT_THAT(heard, testing::ElementsAreArray(expected));
  }
  status().runtimes[1].endpoint = "http://127.0.0.1:1";
  pull_to_end();
  EXPECT_THAT(heard, ElementsAre(last("That runtime didn't answer.")));

  // The endpoint is the worker's word, and curl would as readily read a file.
  fs::create_directories(root / "api");
  write_file(root / "api/pull", "{\"status\":\"read from a file\"}\n").value();
  status().runtimes[1].endpoint = "file://" + root.string();
  pull_to_end();
  EXPECT_THAT(heard, ElementsAre(last("That runtime didn't answer.")));
}

TEST_F(PullTest, ANewerPullACancelAndTheProgramsEndEachStopIt) {
  // The server sends one line and holds the connection, so a pull lasts until something stops it.
  response = {.body = "{}\n", .stays_open = true};
  const auto reaches = [&](std::size_t count, int hang_ups) {
    return run_until([&] { return heard.size() == count && server.hang_ups == hang_ups; });
  };
  ASSERT_TRUE(pulls.pull_model("ollama", "old"));
  ASSERT_TRUE(reaches(1, 0));
  ASSERT_TRUE(pulls.pull_model("ollama", "m:1"));
  // The three events are the old pull's line, its end and the new pull's line. The last two may
  // come in either order.
  ASSERT_TRUE(reaches(3, 1));
  EXPECT_THAT(heard, testing::IsSupersetOf({last("Stopped", "old"), progress("")}));

  pulls.cancel_pull();
  ASSERT_TRUE(reaches(4, 2));
  EXPECT_EQ(heard.back(), last("Stopped"));

  ASSERT_TRUE(pulls.pull_model("ollama", "m:1"));
  ASSERT_TRUE(reaches(5, 2));
  run(pulls.shut_down());
  EXPECT_TRUE(reaches(6, 3));
}

}  // namespace
}  // namespace korvi
