#include "local_apps/commands.hpp"

#include "local_apps/starters.hpp"

#include "support/sandbox.hpp"

namespace korvi {
namespace {

using LocalAppCommands = Sandbox;

class LocalAppStarts : public Sandbox {
 protected:
  LocalAppStarts() {
    ::setenv("XDG_DATA_HOME", (root / "share").c_str(), 1);
    ::setenv("XDG_DATA_DIRS", (root / "shared").c_str(), 1);
    install_script("ps", fmt::format("echo '900001 1 {}/Contents/MacOS/Editor'; echo '900002 900001 claude'", bundle));
  }

  // A program that writes down the words it was started with.
  fs::path program(const fs::path& path, std::string_view then = "") const {
    fs::create_directories(path.parent_path());
    write_file(path, fmt::format("#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$HOME/started\"\n{}", then)).value();
    fs::permissions(path, fs::perms::owner_all);
    return path;
  }

  void entry(const fs::path& folder, std::string_view id, std::string_view keys) const {
    fs::create_directories(root / folder / "applications");
    write_file(root / folder / "applications" / id, fmt::format("[Desktop Entry]\nType=Application\n{}\n", keys))
        .value();
  }

  Result<> open() { return run(open_local_app(scanner, tasks, clock, bundle)); }

  std::string started() const { return read_file(home / "started").value_or("none"); }

  std::string bundle = (root / "Apps/Editor.app").string();
  LocalAppScanner scanner{tasks};
};

TEST_F(LocalAppStarts, OnlyAnAppThatTheScanLists) {
  EXPECT_EQ(run(open_local_app(scanner, tasks, clock, "/Editor.app")), refuse("That app isn't running anything here."));
  for (const auto& other : std::vector<std::string>{"Editor.app", "/Editor", "/" + std::string(1020, 'a') + ".app"})
    EXPECT_EQ(run(open_local_app(scanner, tasks, clock, other)), refuse("That isn't an app.")) << other;
  EXPECT_EQ(open(),
            refuse("Korvi can't start Editor on this computer: no desktop entry starts it, and it isn't running."));
  EXPECT_EQ(started(), "none");
}

TEST_F(LocalAppStarts, ByItsProgramThatRuns) {
  program(bundle + "/Contents/MacOS/Editor");
  EXPECT_TRUE(open());
  EXPECT_EQ(started(), "\n");
}

TEST_F(LocalAppStarts, AsTheEntryThatRunsItsProgramSays) {
  const auto inside = program(bundle + "/Contents/MacOS/editor-cli");
  const auto elsewhere = program(root / "elsewhere/editor");
  entry("shared", "by-name.desktop", fmt::format("Name=Editor\nExec={}", elsewhere.string()));
  entry("share", "hidden.desktop", fmt::format("Name=Editor\nHidden=true\nExec={} hidden", inside.string()));
  entry("shared", "terminal.desktop", fmt::format("Name=Editor\nTerminal=true\nExec={} terminal", inside.string()));
  entry("shared", "own.desktop",
        fmt::format("Name=Editor's own\nIcon=editor\nExec=\"{}\" --new %U %i 100%% %c\\sx", inside.string()));
  EXPECT_TRUE(open());
  EXPECT_EQ(started(), "--new\n--icon\neditor\n100%\nEditor's own\nx\n");

  fs::remove(root / "shared/applications/own.desktop");
  EXPECT_TRUE(open());
  EXPECT_EQ(started(), "\n");

  // The person's own entry of the same id is the one that counts.
  entry("share", "by-name.desktop", fmt::format("Name=Editor\nExec={}", program(root / "failing", "exit 1").string()));
  EXPECT_EQ(open(), refuse("Editor didn't start."));
}

TEST(LocalAppRules, ExecLines) {
  const std::pair<std::string_view, std::optional<Words>> cases[] = {
      {"a  word", Words{"a", "word"}},
      {R"("/opt/My App/run" --new %U)", Words{"/opt/My App/run", "--new", "%U"}},
      {R"(run "say \"hi\"" "a\\b" "" x)", Words{"run", R"(say "hi")", R"(a\b)", "", "x"}},
      {R"("/opt/open)", std::nullopt}};
  for (const auto& [line, words] : cases) EXPECT_EQ(exec_words(line), words) << line;
}

TEST_F(LocalAppCommands, ANameFindsOnlyAFolderDirectlyInAnApplicationFolder) {
  for (const auto* folder : {"Editor.app/Inner.app", ".hidden.app", ".app", "../Outside.app"})
    fs::create_directories(home / "Applications" / folder);
  write_file(home / "Applications/File.app", "").value();

  EXPECT_EQ(open_app_named("Editor", "/work"), refuse("Korvi can't open another app on this computer."));
  for (const auto& name : std::vector<std::string>{"", "File", ".hidden", "../Outside", "Editor.app/Inner",
                                                   std::string("Editor.app") + '\0'})
    EXPECT_EQ(open_app_named(name, {}), refuse("{} isn't on this computer.", name));
}

}  // namespace
}  // namespace korvi
