#include "local_apps/commands.hpp"

#include "support/sandbox.hpp"

namespace korvi {
namespace {

using LocalAppCommands = Sandbox;

TEST_F(LocalAppCommands, OpeningConfirmsOnlyABundleThatTheScanLists) {
  install_script("ps", "echo '900001 1 /Applications/Editor.app/Contents/MacOS/Editor'; echo '900002 900001 claude'");
  LocalAppScanner scanner(tasks);
  EXPECT_TRUE(run(open_local_app(scanner, "/Applications/Editor.app")));
  EXPECT_EQ(run(open_local_app(scanner, "/Editor.app")), refuse("That app isn't running anything here."));
  for (const auto& bundle : std::vector<std::string>{"Editor.app", "/Editor", "/" + std::string(1020, 'a') + ".app"})
    EXPECT_EQ(run(open_local_app(scanner, bundle)), refuse("That isn't an app.")) << bundle;
}

TEST_F(LocalAppCommands, ANameFindsOnlyAFolderDirectlyInAnApplicationFolder) {
  for (const auto* folder : {"Editor.app/Inner.app", ".hidden.app", ".app", "../Outside.app"})
    fs::create_directories(home / "Applications" / folder);
  write_file(home / "Applications/File.app", "").value();

  EXPECT_EQ(open_app_named("Editor", "/work"), refuse("Opening another app is on the Mac only."));
  for (const auto& name : std::vector<std::string>{"", "File", ".hidden", "../Outside", "Editor.app/Inner",
                                                   std::string("Editor.app") + '\0'})
    EXPECT_EQ(open_app_named(name, {}), refuse("{} isn't on this Mac.", name));
}

}  // namespace
}  // namespace korvi
