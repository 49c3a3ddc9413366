/*
 * Works out the command that starts an app. starter_of collects the launcher files, parses each
 * into a LauncherEntry, and picks the one whose program lies in the app's bundle, or else the one
 * with the app's name; launch_words then fills in or drops the field codes. If no entry fits, a
 * running program of the bundle is used instead. An Exec value is decoded in two passes that must
 * keep their order: unescaped for the file's own escapes, then exec_words for the quotes.
 */
#include "local_apps/starters.hpp"

#include "base/files.hpp"
#include "base/text.hpp"
#include "local_apps/tool_folder.hpp"

namespace korvi {
namespace {

struct LauncherEntry {
  std::string path;
  std::string name;
  std::string icon;
  Words words;
};

// The person's own folder comes first, and entry_files relies on that to let it win. Folders that
// aren't absolute are ignored, and the usual ones stand in when a variable is unset or empty.
std::vector<fs::path> entry_folders() {
  std::vector<fs::path> folders;
  const auto own = environment_text("XDG_DATA_HOME").value_or("");
  folders.push_back(own.starts_with('/') ? fs::path(own) : fs::path(home_text()) / ".local/share");
  const auto shared = environment_text("XDG_DATA_DIRS").value_or("");
  for (const auto folder : split(shared.empty() ? "/usr/local/share:/usr/share" : shared, ':'))
    if (folder.starts_with('/')) folders.emplace_back(folder);
  for (auto& folder : folders) folder /= "applications";
  return folders;
}

// An entry's id is its path below its folder, with "-" for "/"; the person's own hides a shared one of the same id.
std::vector<fs::path> entry_files() {
  std::map<std::string, fs::path> files;
  for (const auto& folder : entry_folders()) {
    std::error_code error;
    auto entries = fs::recursive_directory_iterator(folder, fs::directory_options::follow_directory_symlink, error);
    for (auto entry = begin(entries); !error && entry != end(entries); entry.increment(error)) {
      // Links to folders are followed, so a link back up could lead round and round; the depth
      // limit ends that. Entries directly in the folder have depth 0, so "a/b/c/d/x.desktop", at
      // depth 4, is still found, but a folder at depth 4 isn't entered.
      if (entry.depth() > 3) entry.disable_recursion_pending();
      if (entry->path().extension() != ".desktop") continue;
      auto id = entry->path().lexically_relative(folder).string();
      std::ranges::replace(id, '/', '-');
      // The first file with an id stays. Its content isn't looked at yet, so a person's entry with
      // "Hidden=true" still hides the shared one, and read_entry drops it afterwards.
      files.try_emplace(id, entry->path());
    }
  }
  std::vector<fs::path> paths;
  paths.reserve(files.size());
  for (auto& [id, path] : files) paths.push_back(std::move(path));
  return paths;
}

// An unknown escape keeps its backslash, because exec_words may need it. In a quoted word, a\\$b
// in the file becomes a\$b here, and exec_words then makes it a$b. A lone backslash at the end
// stays too.
std::string unescaped(std::string_view value) {
  std::string text;
  for (std::size_t at = 0; at < value.size(); ++at) {
    if (value[at] != '\\' || at + 1 == value.size()) {
      text += value[at];
      continue;
    }
    switch (const char code = value[++at]) {
      case 's':
        text += ' ';
        break;
      case 'n':
        text += '\n';
        break;
      case 't':
        text += '\t';
        break;
      case 'r':
        text += '\r';
        break;
      case '\\':
        text += '\\';
        break;
      default:
        text += {'\\', code};
    }
  }
  return text;
}

// None for an entry that is hidden, is no app's, or runs in a terminal.
std::optional<LauncherEntry> read_entry(const fs::path& path) {
  const auto text = read_file(path);
  if (!text) return std::nullopt;
  std::map<std::string, std::string, std::less<>> keys;
  bool in_group = false;
  for (const auto line : split(*text, '\n')) {
    const auto trimmed = trim(line);
    if (trimmed.starts_with('[')) in_group = trimmed == "[Desktop Entry]";
    const auto equals = trimmed.find('=');
    if (!in_group || trimmed.starts_with('#') || equals == std::string_view::npos) continue;
    // The value is all that follows the first "=", so "Exec=env A=1 app" gives "env A=1 app". The
    // first of two equal keys counts, and "Name[de]" is a key apart from "Name".
    keys.try_emplace(std::string(trim(trimmed.substr(0, equals))), unescaped(trim(trimmed.substr(equals + 1))));
  }
  const auto value = [&](std::string_view key) { return keys.contains(key) ? keys.find(key)->second : ""; };
  if (value("Type") != "Application" || value("Hidden") == "true" || value("Terminal") == "true") return std::nullopt;
  auto words = exec_words(value("Exec"));
  // starter_of reads words[0] unchecked, which holds because an entry without words ends here.
  if (!words || words->empty() || value("Name").empty()) return std::nullopt;
  return LauncherEntry{path.string(), value("Name"), value("Icon"), std::move(*words)};
}

// With no file to open, the codes that would name one go, and the others say what they stand for.
Words launch_words(const LauncherEntry& entry) {
  Words words;
  for (const auto& word : entry.words) {
    if (word == "%i") {
      if (!entry.icon.empty()) words.insert(words.end(), {"--icon", entry.icon});
    } else if (word == "%c") {
      words.push_back(entry.name);
    } else if (word == "%k") {
      words.push_back(entry.path);
    } else {
      // A field code that is not one of those above drops out; "%%" is a percent sign.
      std::string kept;
      for (std::size_t at = 0; at < word.size(); ++at) {
        if (word[at] != '%') {
          kept += word[at];
          continue;
        }
        ++at;
        if (at < word.size() && word[at] == '%') kept += '%';
      }
      // A word that held nothing but codes goes, as "%U" does, while one that was empty in the
      // Exec line stays as an empty argument. "--file=%f" leaves "--file=", and "50%%" leaves
      // "50%".
      if (!kept.empty() || word.empty()) words.push_back(std::move(kept));
    }
  }
  return words;
}

bool is_file(const std::string& path) {
  std::error_code ignored;
  return fs::is_regular_file(path, ignored);
}

}  // namespace

std::optional<Words> exec_words(std::string_view line) {
  Words words;
  // Unset between words, and set but empty after an opening quote, so that "" still counts as a
  // word. Quotes may also open inside a word: a"b c"d is the single word "ab cd".
  std::optional<std::string> word;
  bool quoted = false;
  for (std::size_t at = 0; at < line.size(); ++at) {
    const char character = line[at];
    if (quoted && character == '\\' && at + 1 < line.size() && std::string_view("\"`$\\").contains(line[at + 1]))
      *word += line[++at];
    else if (character == '"') {
      quoted = !quoted;
      if (!word) word.emplace();
    } else if (!quoted && (character == ' ' || character == '\t')) {
      if (word) words.push_back(std::move(*word));
      word.reset();
    } else {
      if (!word) word.emplace();
      *word += character;
    }
  }
  if (quoted) return std::nullopt;
  if (word) words.push_back(std::move(*word));
  return words;
}

std::optional<Words> starter_of(const HostApp& app, const ProcessTable& processes) {
  std::vector<LauncherEntry> entries;
  for (const auto& path : entry_files())
    if (auto entry = read_entry(path)) entries.push_back(std::move(*entry));
  const auto inside = app.bundle + "/";
  // The program's place is tried over all entries before any name is, so an entry that merely
  // shares the name can't win over one that runs the app's own program.
  auto entry = std::ranges::find_if(entries, [&](const auto& one) { return one.words[0].starts_with(inside); });
  if (entry == entries.end()) entry = std::ranges::find(entries, app.name, &LauncherEntry::name);
  if (entry != entries.end()) return launch_words(*entry);

  const auto program = app.bundle + "/Contents/MacOS/";
  // The table holds no arguments, so the program is started bare. It must still be a file on disk,
  // and the lowest process id is tried first.
  for (const auto& [pid, process] : processes)
    if (process.command.starts_with(program) && is_file(process.command)) return Words{process.command};
  return std::nullopt;
}

}  // namespace korvi
