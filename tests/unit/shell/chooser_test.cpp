/*
 * Drives the folder and file choosers with a scripted dialog, a zenity shell script and a fake
 * window. It checks the path that comes back, the window's visibility and the arguments that
 * zenity gets. The test sets the dialog's outcome first; a failure there sends the chooser on to
 * zenity, whose output then decides.
 */
#include "shell/desktop_chooser.hpp"
#include "shell/zenity_dialog.hpp"
#include "support/fakes.hpp"
#include "support/sandbox.hpp"

namespace korvi {
namespace {

using Choice = Result<std::optional<std::string>>;

struct FakeDialog final : FileDialog {
  explicit FakeDialog(const Window& beside) : window(beside) {}

  Task<DialogOutcome> open(DialogRequest request) override {
    // The chooser has to hide the window before it opens a dialog.
    EXPECT_FALSE(window.is_visible());
    requests.push_back(std::move(request));
    co_return outcome;
  }

  const Window& window;
  DialogOutcome outcome;
  std::vector<DialogRequest> requests;
};

struct ChooserTest : Sandbox {
  SlowWindow window;
  InstantLoop loop;
  FakeDialog dialog{window};
  ZenityDialog zenity;
  DesktopChooser chooser{window, loop, dialog, zenity};
};

TEST_F(ChooserTest, GivesExactlyTheChosenFolderOrRefusesIt) {
  const auto top = refuse("The top of the disk isn't a folder this machine will work in.");
  // Only trailing slashes are dropped, while a last space or backslash belongs to the name. The
  // byte e9 alone is not valid UTF-8, so that path is refused.
  const std::pair<std::string, Choice> cases[] = {
      {"/home/ada/café", "/home/ada/café"},
      {"/home/ada/work//", "/home/ada/work"},
      {"/home/ada/work\\", "/home/ada/work\\"},
      {"/home/ada/work ", "/home/ada/work "},
      {"/", top},
      {"//", top},
      {"/mnt/C:/", top},
      {"/home/caf\xe9", refuse("That folder's path has characters Korvi can't read. Rename it or choose another.")},
  };
  for (const auto& [path, choice] : cases) {
    dialog.outcome = path;
    EXPECT_EQ(run(chooser.choose_folder()), choice) << path;
  }
}

TEST_F(ChooserTest, LeavesTheWindowAsItWasWhateverTheOutcome) {
  for (const bool visible : {true, false}) {
    // A usable folder, a refused one, a cancel and a failure.
    for (const auto& outcome : std::vector<DialogOutcome>{"/work", "/", std::nullopt, refuse("no portal")}) {
      window.visible = visible;
      dialog.outcome = outcome;
      (void)run(chooser.choose_folder());
      EXPECT_EQ(window.visible, visible);
    }
  }
}

TEST_F(ChooserTest, TurnsToZenityAfterAFailureButNotAfterACancel) {
  install_script("zenity", "echo /work");
  // The dialog's outcome is still its default, which counts as a cancel, so the installed script's
  // path must not appear.
  EXPECT_EQ(run(chooser.choose_folder()), Choice(std::nullopt));
  dialog.outcome = refuse("no portal");
  EXPECT_EQ(run(chooser.choose_folder()), Choice("/work"));
}

TEST_F(ChooserTest, TakesZenitysBytesAsTheyAreAndOnlyFromASuccess) {
  dialog.outcome = refuse("no portal");
  // One newline is taken off the end, so "/a\n\n" keeps its second. A path printed before a
  // failing exit or a kill is ignored, and "(null)" or no output at all is no choice.
  const std::pair<std::string, std::optional<std::string>> cases[] = {
      {R"(printf '/a\n\n')", "/a\n"},    {R"(printf '/a \r\n')", "/a \r"},  {R"(printf '/caf\351\n')", "/caf\xe9"},
      {"echo /a; exit 1", std::nullopt}, {"echo /a; exit 5", std::nullopt}, {"echo /a; kill -9 $$", std::nullopt},
      {"echo /$CHARSET", "/UTF-8"},      {"echo '(null)'", std::nullopt},   {"true", std::nullopt},
  };
  for (const auto& [script, path] : cases) {
    install_script("zenity", script);
    EXPECT_EQ(run(chooser.choose_file("Choose", {"Text", {"txt"}})), path) << script;
  }
}

TEST_F(ChooserTest, AFileDialogHasItsTitleItsFilterAndTheWindowAsParent) {
  dialog.outcome = refuse("no portal");
  // The shell's printf repeats its format for each argument, so the "chosen path" is a slash
  // followed by the bracketed arguments.
  install_script("zenity", R"(printf /; printf '[%s]' "$@")");
  EXPECT_EQ(run(chooser.choose_file("Choose an export", {"Export", {"zip", "json"}})),
            "/[--file-selection][--title=Choose an export][--file-filter=Export | *.zip *.json]");
  EXPECT_EQ(dialog.requests.at(0).parent, "x11:2a");
  EXPECT_TRUE(window.visible);
}

}  // namespace
}  // namespace korvi
