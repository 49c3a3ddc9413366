/*
 * Checks which links are accepted and when they reach the panel. The parsing test needs no
 * fixture; the others feed command lines to `Links` and watch the fake window, the callback's
 * count or the events.
 */
#include "app/links.hpp"

#include "support/fakes.hpp"
#include "support/sandbox.hpp"

namespace korvi {
namespace {

TEST(DeepLink, AcceptsOnlyWellFormedLinks) {
  const std::string state(16, 's');
  const std::string nonce(43, 'n');
  const std::string connect = "korvi://connect?url=https://B.example";
  // Sizes are tried from just outside: a state of 15 or 65 characters and a proof of 1025 fail. An
  // empty proof passes, a missing one doesn't. For a connect link a bad `want`, `theme` or first
  // `nonce` is dropped and the link still counts.
  const std::pair<std::string, std::optional<DeepLink>> cases[] = {
      {"KORVI://show/path?q#f", ShowLink{}},
      {"korvi://Show", {}},
      {"korvi:show", {}},
      {"https://show", {}},
      {"korvi://signed-in?proof=&state=" + state, SignedInLink{state, ""}},
      {"korvi://signed-in?state=" + state, {}},
      {"korvi://signed-in?proof=p&state=" + state.substr(1), {}},
      {"korvi://signed-in?proof=p&state=" + std::string(65, 's'), {}},
      {"korvi://signed-in?proof=p&state=." + state, {}},
      {"korvi://signed-in?proof=a+b&state=" + state, {}},
      {"korvi://signed-in?state=" + state + "&proof=" + std::string(1025, 'p'), {}},
      {connect + "&want=local&theme=dark&nonce=" + nonce, ConnectLink{"https://B.example", nonce, "local", "dark"}},
      {connect + "&want=other&theme=DARK&nonce=short&nonce=" + nonce, ConnectLink{"https://B.example"}},
      {"korvi://connect?url=http://b.example", {}},
      {"korvi://connect?url=--broker", {}},
      {"korvi://connect", {}},
  };
  for (const auto& [text, link] : cases) EXPECT_EQ(parse_link(text), link) << text;
}

struct LinksTest : Sandbox {
  FakeMainWindow window;
  Events events;
  int described = 0;
  Links links{window, events, clock, [this](const ConnectLink&) { ++described; }};
};

TEST_F(LinksTest, DropsAConnectLinkUntilItHasStayedAwayForThreeSeconds) {
  const Heard panel(events, "korvi-link");
  const std::string link = "korvi://connect?url=https://a.example";
  // Each pause counts from the arrival before. The third link comes 4999 ms after the one that was
  // shown yet is dropped, because the second, itself dropped, began the wait anew. Another address
  // isn't held back.
  const std::tuple<Duration, std::string, int> arrivals[] = {
      {0s, link, 1}, {2s, link + "&want=local", 1}, {2999ms, link, 1}, {3s, link, 2}, {0s, link + "/other", 3},
  };
  for (const auto& [pause, text, total] : arrivals) {
    clock.advance(pause);
    links.on_second_instance({"korvi", text});
    EXPECT_EQ(described, total);
    EXPECT_EQ(window.times_shown, total);
  }
}

TEST_F(LinksTest, HoldsALinkUntilThePanelListensAndThenOnlyOnce) {
  links.on_first_launch({"korvi", "junk", "korvi://signed-in?proof=p&state=0123456789abcdef"});
  // The temporary listener receives the held link as it registers, which uses it up.
  EXPECT_EQ(Heard(events, "korvi://signed-in").size(), 1);
  EXPECT_EQ(Heard(events, "korvi://signed-in").size(), 0);
}

}  // namespace
}  // namespace korvi
