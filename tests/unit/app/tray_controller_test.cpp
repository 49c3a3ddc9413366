/*
 * Checks the tray's menu and icon against a fake that keeps the entries in memory. Status and
 * update events go in through `events`, the controller turns them into calls on the fake, and
 * clicks are sent back through the handler it was given. `build_tray` has to succeed before the
 * fake shows anything.
 */
#include "app/tray_controller.hpp"

#include "base/files.hpp"
#include "status/status.hpp"
#include "support/fakes.hpp"

namespace korvi {
namespace {

using testing::ElementsAre;

struct FakeTray final : Tray {
  Result<> show(const std::vector<TrayEntry>& entries, const TrayIcon& first_icon, MenuHandler on_menu) override {
    // Refusing here leaves the menu and the handler empty, so a test can see that nothing is added
    // later.
    if (!available) return refuse("no library");
    menu = entries;
    click = std::move(on_menu);
    return set_icon(first_icon);
  }
  void set_text(const std::string& id, const std::string& text) override {
    // Counts the call even when no entry has this id or the text stays the same, so a needless
    // update shows up.
    ++changes;
    for (auto& entry : menu)
      if (entry.id == id) entry.text = text;
  }
  void insert(int position, const TrayEntry& entry) override { menu.insert(menu.begin() + position, entry); }
  Result<> set_icon(const TrayIcon& next) override {
    icon = next;
    return {};
  }

  std::vector<std::string> texts() const {
    std::vector<std::string> all;
    for (const auto& entry : menu) all.push_back(entry.text);
    return all;
  }

  bool available = true;
  std::vector<TrayEntry> menu;
  TrayIcon icon;
  MenuHandler click;
  int changes = 0;
};

class TrayItem : public testing::Test {
 protected:
  FakeTray tray;
  InstantLoop loop;
  Events events;
  FakeMainWindow window;
  TrayController controller{tray, loop, events, window};
};

TEST_F(TrayItem, LabelFollowsTheStatus) {
  controller.build_tray();
  EXPECT_THAT(tray.texts(), ElementsAre("Starting…", "", "Open Korvi", "Quit"));

  // Where several states hold, paused outranks serving, and a missing pairing outranks a running,
  // connected worker. A paired worker that isn't running counts as stopped even with `connected`
  // set.
  const std::pair<Status, std::string> cases[] = {
      {{.running = true, .connected = true}, "No machine connected"},
      {{.paused = true}, "Paused"},
      {{.running = true, .paired = true, .connected = true}, "Serving"},
      {{.running = true, .paired = true, .connected = true, .paused = true}, "Paused"},
      {{.running = true, .paired = true}, "Not reaching the broker"},
      {{.paired = true, .connected = true}, "Worker stopped"},
      {{}, "No machine connected"},
  };
  for (const auto& [status, text] : cases) {
    publish_status(events, status);
    EXPECT_EQ(tray.menu[0].text, text);
  }

  tray.changes = 0;
  // This status has the label already shown by the last case, so no text is set. The next one
  // lacks fields and isn't taken up, or the label would turn to Paused.
  publish_status(events, {.last_line = "the same label"});
  events.emit_text(status_event, R"({"paused":true})");
  EXPECT_EQ(tray.changes, 0);
}

TEST_F(TrayItem, ShowsAStatusPublishedBeforeItWasBuilt) {
  publish_status(events, {.paused = true});
  EXPECT_EQ(tray.changes, 0);
  controller.build_tray();
  EXPECT_EQ(tray.menu[0].text, "Paused");
}

TEST_F(TrayItem, OffersToRestartIntoAnUpdate) {
  const fs::path icons = KORVI_SOURCE_DIR "/packaging/icons";
  controller.build_tray();
  const auto first_icon = tray.icon;
  EXPECT_EQ(read_file(icons / "tray.png"), first_icon.png);

  events.emit(update_ready_event, Json("0.2.0"));
  EXPECT_THAT(tray.texts(), ElementsAre("Starting…", "Restart to update to 0.2.0", "", "Open Korvi", "Quit"));
  EXPECT_EQ(read_file(icons / "tray-update.png"), tray.icon.png);
  EXPECT_NE(tray.icon.name, first_icon.name);

  // A payload that is no string gives an empty version instead of being dropped.
  events.emit(update_ready_event, Json(2));
  EXPECT_EQ(tray.menu[1].text, "Restart to update to ");

  // A click on this entry ends nothing, unlike the one on the update entry.
  tray.click("state");
  EXPECT_EQ(loop.ending, std::nullopt);
  tray.click(tray.menu[1].id);
  EXPECT_EQ(loop.ending, Ending::restart);
}

TEST_F(TrayItem, IsLeftAloneWhenItCouldNotBeBuilt) {
  tray.available = false;
  controller.build_tray();
  publish_status(events, {});
  events.emit(update_ready_event, Json("0.2.0"));
  EXPECT_EQ(tray.changes, 0);
  EXPECT_TRUE(tray.menu.empty());
}

}  // namespace
}  // namespace korvi
