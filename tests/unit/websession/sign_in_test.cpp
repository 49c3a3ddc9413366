#include "websession/sign_in.hpp"

#include "support/worker_sandbox.hpp"

namespace korvi {
namespace {

struct SignInTest : WorkerSandbox {
  // The events of the sign-in, once it is done.
  Json ending() {
    EXPECT_TRUE(run_until([&] { return !heard.empty() && heard.back().contains("done"); }));
    return std::exchange<std::vector<Json>>(heard, {});
  }

  FakeMainWindow window;
  SignIn sign_in{worker, window};
  Heard heard{events, "korvi://signin"};
  const Result<> ran_out = refuse("That sign-in ran out. Start another one.");
};

TEST_F(SignInTest, CarriesLinesBothWays) {
  // The `\377` line is not valid UTF-8 and yields no event. The script reads a single line, so the
  // newline in the proof has to arrive escaped.
  script_worker(R"(signin) printf '\377\n[1]\n'; read -r answer; printf '%s\n' "$answer"; echo '{"signedIn":true}';;)");
  EXPECT_EQ(run(sign_in.sign_in_answer({{"email", "a"}})), ran_out);
  ASSERT_TRUE(sign_in.sign_in_korvi(std::nullopt));
  EXPECT_EQ(run(sign_in.sign_in_answer({{"email", 1}, {"code", "1"}})), refuse("Nothing to answer with."));
  ASSERT_TRUE(run(sign_in.sign_in_answer({{"proof", "a\nb"}})));

  EXPECT_EQ(ending(), R"([[1],{"proof":"a\nb"},{"signedIn":true},{"done":true}])"_json);
  EXPECT_THAT(window.pins, testing::ElementsAre(Pin::on, Pin::off));
  EXPECT_EQ(window.times_shown, 1);
  EXPECT_EQ(status().detected, true);
}

TEST_F(SignInTest, SaysWhyItFailed) {
  // In the last script `$$` is still the main shell's id, so the subshell waits for that shell to
  // go before it writes. Standard error must therefore be read past the exit.
  const std::pair<std::string, const char*> cases[] = {
      {"exit 0", "The sign-in ended before anybody approved it."},
      {"exit 1", "Couldn't reach Korvi to sign in."},
      // The reason comes after the process has ended.
      {"(exec >&-; while kill -0 $$ 2>&-; do sleep 0.02; done; echo '[korvi] Too late.' >&2) & exit 1", "Too late."},
  };
  for (const auto& [script, sentence] : cases) {
    script_worker("signin) " + script + ";;");
    ASSERT_TRUE(sign_in.sign_in_korvi(true));
    EXPECT_EQ(ending().at(0), (Json{{"error", sentence}}));
  }
  EXPECT_TRUE(window.pins.empty());
}

TEST_F(SignInTest, AReplacedOrCancelledOneLeavesQuietly) {
  // With TERM ignored, `cat` goes on until its input closes, and then the script prints an error
  // that must not be heard.
  script_worker(R"(signin) trap '' TERM; echo 1; cat; echo '{"error":"no input"}'; exit 1;;)");
  ASSERT_TRUE(sign_in.sign_in_korvi(false));
  ASSERT_TRUE(run_until([&] { return heard.size() == 1; }));
  ASSERT_TRUE(sign_in.sign_in_korvi(false));
  ASSERT_TRUE(run_until([&] { return !statuses.empty(); }));
  // An `off` here would unpin the window under the second sign-in.
  EXPECT_THAT(window.pins, testing::Not(testing::Contains(Pin::off)));

  ASSERT_TRUE(run(sign_in.sign_in_answer({{"email", "a"}})));
  ASSERT_TRUE(run_until([&] { return heard.size() == 3; }));
  sign_in.cancel_sign_in();
  // Two sign-ins but one `done`: the replaced one reports nothing on its way out.
  EXPECT_EQ(ending(), R"([1,1,{"email":"a"},{"done":true}])"_json);
}

TEST_F(SignInTest, SignsOutAheadOfTheProbe) {
  status().owner = Owner{.signed_in = true};
  script_worker("signout) exit 1;;");
  EXPECT_EQ(run(sign_out_korvi(worker)).error(), "The worker refused to sign out.");
  script_worker("");
  // The returned status is signed out already; the published one is only waited for afterwards.
  EXPECT_FALSE(run(sign_out_korvi(worker))->owner->signed_in);
  EXPECT_TRUE(run_until([&] { return !statuses.empty(); }));
}

TEST(WebSignIn, IsLeftToTheBrowser) {
  EXPECT_EQ(web_sign_in(" https://a.example "), refuse("unsupported"));
  EXPECT_EQ(web_sign_in("http://a.example"), refuse("Only https sign-ins are opened from here."));
  EXPECT_EQ(web_sign_in("words"), refuse("That is not a link."));
}

}  // namespace
}  // namespace korvi
