/*
 * Turns starting at login on and off by writing or removing one desktop entry. The presence of
 * that file is the whole state: nothing else records the setting, and each method finds the file
 * through `entry_path`.
 */
#include "shell/login_item.hpp"

#include "base/environment.hpp"

namespace korvi {
namespace {

// A desktop entry undoes three layers: the string's own escapes, the field codes, and then shell-like quoting.
std::string exec_value(std::string_view program) {
  constexpr std::string_view reserved = " \t\n\r\"'\\><~|&;$*?#()`";
  // In the file a dollar sign becomes two backslashes and a dollar: the string layer takes one
  // backslash away, the quoting layer the other. So /opt/a$b is written as "/opt/a\\$b", with its
  // quotes.
  const std::map<char, std::string_view> escapes{
      {'"', R"(\\")"}, {'`', R"(\\`)"}, {'$', R"(\\$)"}, {'\\', R"(\\\\)"},
      {'\n', R"(\n)"}, {'\t', R"(\t)"}, {'\r', R"(\r)"}, {'%', "%%"},
  };
  std::string word;
  for (const char& byte : program) word += escapes.contains(byte) ? escapes.at(byte) : std::string_view(&byte, 1);
  // The search runs over the original path, not the escaped word. /opt/my app gets quotes for its
  // space, while /opt/100% has no reserved character and becomes /usr/bin/env /opt/100%%.
  if (program.find_first_of(reserved) != std::string_view::npos) word = '"' + word + '"';

  // GLib looks for the program before it turns "%%" back into "%", and drops the entry when it finds none.
  return program.contains('%') ? "/usr/bin/env " + word : word;
}

}  // namespace

std::optional<fs::path> LoginItem::entry_path() const {
  // An unset HOME and an empty one are treated alike, which avoids a path relative to the working
  // folder.
  const auto home = environment_text("HOME").value_or("");
  if (home.empty()) return std::nullopt;
  return fs::path(home) / ".config/autostart" / (name_ + ".desktop");
}

bool LoginItem::login_item_is_enabled() const {
  const auto path = entry_path();
  return path && path_exists(*path);
}

Result<> LoginItem::set_login_item(bool on) const {
  const auto path = entry_path();
  if (!path) return refuse("Your home folder couldn't be found.");
  // Only turning on needs the program's path; an entry can be removed without it.
  if (on && program_.empty()) return refuse("Korvi couldn't find its own program.");

  auto done = on ? create_folder(path->parent_path()) : remove_file(*path);
  if (on && done) {
    done = write_file(*path, fmt::format("[Desktop Entry]\n"
                                         "Type=Application\n"
                                         "Version=1.0\n"
                                         "Name={0}\n"
                                         "Comment={0}startup script\n"
                                         "Exec={1} \n"
                                         "StartupNotify=false\n"
                                         "Terminal=false\n",
                                         name_, exec_value(program_.native())));
  }
  // `done` holds the first failure, whether from the folder, the removal or the write.
  if (!done) return refuse(done.error().message());
  return {};
}

}  // namespace korvi
