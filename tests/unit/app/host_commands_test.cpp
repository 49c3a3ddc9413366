/*
 * Checks the commands that touch the host: opening links, the menu bar choice, the login item and
 * finding the installed program. The sandbox's PATH holds no launcher until a test adds one, and
 * its Korvi folder doesn't exist at first, so some failures arise by themselves.
 */
#include "app/host_commands.hpp"

#include "shell/installation.hpp"
#include "support/sandbox.hpp"

namespace korvi {
namespace {

struct Host : Sandbox {
  fs::path entry = home / ".config/autostart/Korvi.desktop";
  LoginItem login_item{"Korvi", "/opt/korvi"};
};

TEST_F(Host, RefusesLinksThatItShouldNotOpen) {
  // An extension's id has 32 letters from a to p. These are 31, so adding p completes one, while q
  // is out of range and adding nothing leaves it short.
  const std::string extension = "chrome-extension://" + std::string(31, 'a');
  const std::pair<std::string, std::string> cases[] = {
      {"example.com", "That is not a link."},
      {"file:///etc/passwd", "Only https links are opened from here."},
      {"https://me@a.example", "That link carries credentials, so it was not opened."},
      {"https://:word@a.example", "That link carries credentials, so it was not opened."},
      {extension + "p/a b", "Open " + extension + "p/a%20b in Chrome."},
      {extension + "q", "That is not a Chrome extension's page."},
      {extension, "That is not a Chrome extension's page."},
      {"https://a.example", "Couldn't open that link: No such file or directory"},
  };
  for (const auto& [url, refusal] : cases) EXPECT_EQ(open_url(tasks, url), refuse(refusal));
}

TEST_F(Host, OpensTheNormalLinkWithTheFirstLauncherThatStarts) {
  install_script("gio", "echo \"$@\" > $HOME/opened");
  // The no-break space and the newline are trimmed, the host is lowered and the space in the path
  // is encoded.
  ASSERT_TRUE(open_url(tasks, "\u00A0 https://A.example/a b\n"));
  EXPECT_TRUE(run_until([&] { return read_file(home / "opened") == "open https://a.example/a%20b\n"; }));
}

TEST_F(Host, RecordsTheMenuBarChoice) {
  EXPECT_TRUE(menu_bar_set(true));
  // Hiding needs a file in a folder that doesn't exist yet; showing worked above because there was
  // no file to remove.
  EXPECT_EQ(menu_bar_set(false), refuse("Couldn't save that: No such file or directory"));
  create_folder(korvi_home).value();
  EXPECT_TRUE(menu_bar_set(false));
  EXPECT_EQ(read_file(korvi_home / "menubar-hidden"), "");
  EXPECT_TRUE(menu_bar_set(true));
  EXPECT_FALSE(path_exists(korvi_home / "menubar-hidden"));
}

TEST_F(Host, TriesTheLoginItemDefaultUntilItWorks) {
  // A plain file where a folder is needed makes the first attempt fail. It must leave no marker,
  // so that the second still tries.
  write_file(home / ".config", "in the way").value();
  apply_login_item_default(login_item);
  EXPECT_FALSE(path_exists(korvi_home / "login-item-defaulted"));

  fs::remove(home / ".config");
  apply_login_item_default(login_item);
  EXPECT_EQ(read_file(entry),
            "[Desktop Entry]\nType=Application\nVersion=1.0\nName=Korvi\nComment=Korvistartup script\n"
            "Exec=/opt/korvi \nStartupNotify=false\nTerminal=false\n");
  EXPECT_TRUE(path_exists(korvi_home / "login-item-defaulted"));
}

TEST_F(Host, NamesTheAppImageOnlyWhenItRunsFromThatImage) {
  const auto executable = fs::read_symlink("/proc/self/exe");
  ::setenv("APPIMAGE", "/apps/Some.AppImage", 1);
  ::setenv("APPDIR", home.c_str(), 1);
  // APPDIR names a folder the executable isn't in, so APPIMAGE is ignored.
  EXPECT_EQ(find_installation().program, executable);
  ::setenv("APPDIR", executable.parent_path().c_str(), 1);
  EXPECT_EQ(find_installation().program, "/apps/Some.AppImage");
}

}  // namespace
}  // namespace korvi
