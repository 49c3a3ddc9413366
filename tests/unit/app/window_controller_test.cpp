/*
 * Checks the window's scale, pinning, guide mode and folding against a fake that records position,
 * stacking and size limit.
 */
#include "app/window_controller.hpp"

#include <gmock/gmock.h>

#include "support/fakes.hpp"

namespace korvi {
namespace {

struct WindowControllerTest : testing::Test {
  SlowWindow window;
  InstantLoop loop;
  Events events;
  WindowController controller{window, loop, events};
};

TEST(WindowScale, FillsThreeQuartersOfTheWorkArea) {
  // Height is divided by the factor first: 2880 at 2 gives the same as 1440 at 1. A factor of 0.5
  // counts as 1, and a height of 0 gets 1.2.
  const std::tuple<std::uint32_t, double, double> cases[] = {
      {2160, 1, 1.75}, {1440, 1, 1.45}, {1080, 1, 1.05}, {1010, 1, 1}, {2880, 2, 1.45}, {1080, 0.5, 1.05}, {0, 1, 1.2},
  };
  for (const auto& [height, factor, scale] : cases)
    EXPECT_DOUBLE_EQ(scale_for({.size = {1, 1200}, .work_size = {1, height}, .scale_factor = factor}), scale) << height;
}

TEST_F(WindowControllerTest, PinsToTheCornerAndReturnsToTheFirstPlace) {
  controller.pin_main_window(Pin::on);
  // Pinning twice must not store the corner as the place to return to.
  controller.pin_main_window(Pin::on);
  EXPECT_EQ(window.position, (Position{100 + 2900 - 810 - 48, 60 + 48}));
  EXPECT_EQ(window.stacking, Stacking::always_on_top);
  controller.pin_main_window(Pin::off);
  EXPECT_EQ(window.position, (Position{5, 6}));
  EXPECT_EQ(window.stacking, Stacking::normal);
}

TEST_F(WindowControllerTest, TheGuideOverrulesPinsAndAsksAndEndsAtTheSavedSize) {
  controller.guide_mode(true);
  // The size changes while the guide is on. The end restores a height of 1480, so the second call
  // must not save this one.
  window.inner = {800, 1200};
  controller.guide_mode(true);
  controller.pin_main_window(Pin::off);
  controller.ask_size(300);
  EXPECT_EQ(window.stacking, Stacking::always_on_top);
  EXPECT_EQ(std::get<LogicalSize>(*window.greatest).height, 600);

  controller.guide_mode(false);
  EXPECT_EQ(std::get<PhysicalSize>(*window.greatest), (PhysicalSize{800, 1480}));
}

TEST_F(WindowControllerTest, FoldingStopsAtTheFirstFailure) {
  window.outcome = refuse("The window is gone.");
  EXPECT_EQ(controller.set_folded(true), window.outcome);
  EXPECT_FALSE(window.greatest);
}

}  // namespace
}  // namespace korvi
