#include "app/window_controller.hpp"

#include <gmock/gmock.h>

#include "support/fakes.hpp"

namespace korvi {
namespace {

// A window on a monitor at scale 2, whose desktop never gets round to resizing it.
struct SlowWindow final : Window {
  void show() override {}
  void hide() override {}
  void minimize() override {}
  void unminimize() override {}
  void set_focus() override {}
  void center() override {}
  void start_dragging() override {}
  void set_zoom(double) override {}
  void set_position(Position to) override { position = to; }
  void set_stacking(Stacking to) override { stacking = to; }
  Result<> set_size(Size) override { return outcome; }
  Result<> set_min_size(std::optional<Size>) override { return {}; }
  Result<> set_max_size(std::optional<Size> size) override {
    greatest = size;
    return {};
  }
  std::optional<Position> outer_position() const override { return position; }
  std::optional<PhysicalSize> outer_size() const override { return PhysicalSize{810, 1500}; }
  std::optional<PhysicalSize> inner_size() const override { return inner; }
  std::optional<Monitor> current_monitor() const override { return Monitor{{3000, 2000}, {100, 60}, {2900, 1940}, 2}; }
  std::optional<Monitor> primary_monitor() const override { return {}; }
  std::vector<Monitor> monitors() const override { return {}; }

  Position position{5, 6};
  Stacking stacking = Stacking::normal;
  PhysicalSize inner{800, 1480};
  std::optional<Size> greatest;
  Result<> outcome;
};

struct WindowControllerTest : testing::Test {
  SlowWindow window;
  InstantLoop loop;
  Events events;
  WindowController controller{window, loop, events};
};

TEST(WindowScale, FillsThreeQuartersOfTheWorkArea) {
  const std::tuple<std::uint32_t, double, double> cases[] = {
      {2160, 1, 1.75}, {1440, 1, 1.45}, {1080, 1, 1.05}, {1010, 1, 1}, {2880, 2, 1.45}, {1080, 0.5, 1.05}, {0, 1, 1.2},
  };
  for (const auto& [height, factor, scale] : cases)
    EXPECT_DOUBLE_EQ(scale_for({.size = {1, 1200}, .work_size = {1, height}, .scale_factor = factor}), scale) << height;
}

TEST_F(WindowControllerTest, PinsToTheCornerAndReturnsToTheFirstPlace) {
  controller.pin_main_window(Pin::on);
  controller.pin_main_window(Pin::on);
  EXPECT_EQ(window.position, (Position{100 + 2900 - 810 - 48, 60 + 48}));
  EXPECT_EQ(window.stacking, Stacking::always_on_top);
  controller.pin_main_window(Pin::off);
  EXPECT_EQ(window.position, (Position{5, 6}));
  EXPECT_EQ(window.stacking, Stacking::normal);
}

TEST_F(WindowControllerTest, TheGuideOverrulesPinsAndAsksAndEndsAtTheSavedSize) {
  controller.guide_mode(true);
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
