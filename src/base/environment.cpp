#include "base/environment.hpp"

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>

#include "base/text.hpp"

namespace korvi {
namespace {

std::vector<std::string> own_environment() {
  std::vector<std::string> entries;
  for (char** entry = environ; entry != nullptr && *entry != nullptr; ++entry) entries.emplace_back(*entry);
  return entries;
}

std::optional<EnvironmentEdit> edit_for(const std::string& name, std::string_view value, const std::string& root) {
  constexpr std::array<std::string_view, 4> kept{"APPDIR", "APPIMAGE", "OWD", "ARGV0"};
  if (name == "GDK_BACKEND") return EnvironmentEdit{name, std::nullopt};
  if (!value.contains(root) || std::ranges::count(kept, name) > 0) return std::nullopt;

  auto pieces = split(value, ':');
  std::erase(pieces, "");
  const auto dropped =
      std::erase_if(pieces, [&](auto piece) { return piece == root || piece.starts_with(root + '/'); });
  if (pieces.empty()) return EnvironmentEdit{name, std::nullopt};
  if (dropped == 0) return std::nullopt;
  return EnvironmentEdit{name, fmt::to_string(fmt::join(pieces, ":"))};
}

}  // namespace

std::optional<std::string> environment_text(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr || !is_utf8(value)) return std::nullopt;
  return value;
}

std::filesystem::path home_dir() {
  if (const auto chosen = environment_text("KORVI_HOME")) return *chosen;
  return std::filesystem::path(environment_text("HOME").value_or("")) / ".korvi";
}

ChildEnv clean_child_env() {
  auto root = environment_text("APPDIR").value_or("");
  while (root.ends_with('/')) root.pop_back();
  if (root.empty()) return {};

  ChildEnv edits;
  for (const auto& entry : own_environment()) {
    const auto equals = entry.find('=');
    if (equals == std::string::npos || !is_utf8(entry)) continue;
    if (auto edit = edit_for(entry.substr(0, equals), entry.substr(equals + 1), root)) edits.push_back(*edit);
  }
  return edits;
}

std::vector<std::string> edited_environment(const ChildEnv& edits) {
  auto entries = own_environment();
  for (const auto& edit : edits) {
    const auto prefix = edit.name + '=';
    std::erase_if(entries, [&](const auto& entry) { return entry.starts_with(prefix); });
    if (edit.value) entries.push_back(prefix + *edit.value);
  }
  return entries;
}

}  // namespace korvi
