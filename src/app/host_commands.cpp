/*
 * Answers the panel's requests that concern the desktop around it: starting at login, the menu
 * bar, links, and ending the program. Two choices are kept as empty marker files in the home
 * folder, where the file's existence is the whole value. What this platform can't do is answered
 * with a refusal for the person to read, or ignored.
 */
#include "app/host_commands.hpp"

#include "base/environment.hpp"
#include "base/text.hpp"
#include "base/url.hpp"
#include "shell/opener.hpp"

namespace korvi {
namespace {

// Chrome writes its extension ids as 32 letters from a to p, one for each hexadecimal digit.
bool is_extension_id(std::string_view id) {
  return id.size() == 32 && id.find_first_not_of("abcdefghijklmnop") == std::string_view::npos;
}

}  // namespace

// Turns the login item on once. The marker keeps a later start from overruling a person who has
// switched it off.
void apply_login_item_default(const LoginItem& login_item) {
  const auto marker = home_dir() / "login-item-defaulted";
  if (path_exists(marker)) return;
  // If turning it on fails, no marker is written, so the next call tries again.
  if (!login_item.login_item_is_enabled() && !login_item.set_login_item(true)) return;
  (void)create_folder(home_dir());
  (void)write_file(marker, "");
}

Result<> menu_bar_set(bool on) {
  // The file means hidden, so turning the menu bar on removes it.
  const auto marker = home_dir() / "menubar-hidden";
  if (on) {
    (void)remove_file(marker);
  } else if (const auto written = write_file(marker, ""); !written) {
    return refuse("Couldn't save that: {}", written.error().message());
  }
  return {};
}

Result<> open_url(Tasks& tasks, const std::string& url) {
  const auto link = parse_url(trim(url));
  if (!link) return refuse("That is not a link.");
  // Handled before the https check, so that the person gets the address to open by hand.
  if (link->scheme == "chrome-extension") {
    if (!is_extension_id(link->host)) return refuse("That is not a Chrome extension's page.");
    return refuse("Open {} in Chrome.", link->text);
  }
  if (link->scheme != "https") return refuse("Only https links are opened from here.");
  if (!link->credentials.empty()) return refuse("That link carries credentials, so it was not opened.");

  if (const auto opened = open_with_desktop(tasks.executor(), link->text); !opened)
    return refuse("Couldn't open that link: {}", opened.error().message());
  return {};
}

Result<> keep_awake() { return refuse("Keeping the computer awake is only on macOS for now."); }

void quit(EventLoop& loop) { loop.end(Ending::quit); }

void restart_to_update(EventLoop& loop) { loop.end(Ending::restart); }

// The title bar belongs to the desktop here.
void tint(const std::optional<std::string>&) {}

}  // namespace korvi
