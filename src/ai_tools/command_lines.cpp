/*
 * Builds shell command lines from constant tables that are searched by runtime. `cli_command`
 * picks the command for a kind and swaps the program's name for a quoted path if that path fits
 * the tool. `install_command` tries the npm table first, then sets the deployment's address
 * between the two halves of a script line. Both answer nothing when a table has no entry for the
 * request.
 */
#include "ai_tools/command_lines.hpp"

#include <algorithm>
#include <array>
#include <utility>

namespace korvi {
namespace {

struct Tool {
  std::string_view runtime;
  std::array<std::string_view, 4> commands;  // by `CliKind`; empty where there is none
  std::array<std::string_view, 2> program_names;
};

// The commands stand in the order of `CliKind`, so reordering that enum means reordering each row.
// A row may stop early, and the rest are empty: gemini has a login command, but no logout, update
// or interactive one.
constexpr auto tools = std::to_array<Tool>({
    {"claude-code", {"claude auth login", "claude auth logout", "claude update", "claude"}, {"claude"}},
    {"codex", {"codex login", "codex logout", "", "codex"}, {"codex"}},
    {"cursor-agent", {"cursor-agent login", "cursor-agent logout"}, {"cursor-agent"}},
    {"grok", {"grok login"}, {"grok", "cursor-agent"}},  // one plan serves both agents
    {"gemini", {"gemini"}, {"gemini"}},
    {"copilot", {"copilot login"}, {"copilot"}},
    {"devin", {"devin auth login"}, {"devin"}},
    {"mistral-vibe", {"vibe --setup"}, {"vibe-acp", "vibe"}},
    {"auggie", {"auggie auth login"}, {"auggie"}},
    {"opencode", {"opencode auth login"}, {"opencode"}},
});

struct ScriptInstall {
  std::string_view runtime;
  std::string_view before_address;
  std::string_view after_address;
};

constexpr auto script_installs = std::to_array<ScriptInstall>({
    {"claude-code", "curl -fsSL ", " | bash"},
    {"codex", "curl -fsSL ", " | sh"},
    {"cursor-agent", "curl ", " -fsS | bash"},
    {"grok", "curl -fsSL ", " | bash"},
    {"devin", "curl -fsSL ", " | bash"},
    {"mistral-vibe", "curl -LsSf ", " | bash"},
});

struct NpmInstall {
  std::string_view runtime;
  std::string_view package;
};

constexpr auto npm_installs = std::to_array<NpmInstall>({
    {"gemini", "@google/gemini-cli"},
    {"auggie", "@augmentcode/auggie"},
    {"copilot", "@github/copilot"},
    {"opencode", "opencode-ai"},
});

template <class Row, std::size_t Size>
const Row* find_row(const std::array<Row, Size>& table, std::string_view runtime) {
  const auto row = std::ranges::find(table, runtime, &Row::runtime);
  return row == table.end() ? nullptr : &*row;
}

// The bytes are read as unsigned, since a signed char would put those from 0x80 up below 0x20.
// U+0085 is C2 85 and is caught, while é is C3 A9 and passes.
bool has_control_character(std::string_view text) {
  unsigned char previous = 0;
  for (const unsigned char byte : text) {
    // In UTF-8, U+0080 to U+009F are C2 80 to C2 9F.
    if (byte < 0x20 || byte == 0x7f || (previous == 0xc2 && byte <= 0x9f)) return true;
    previous = byte;
  }
  return false;
}

// A path that ends in a slash is turned down first. Its last part would be empty and match the
// empty second name of a tool that has just one.
bool is_program_of(const Tool& tool, std::string_view path) {
  if (!path.starts_with('/') || path.ends_with('/') || path.size() > 1023 || has_control_character(path)) return false;
  return std::ranges::count(tool.program_names, path.substr(path.rfind('/') + 1)) > 0;
}

}  // namespace

// A single quote can't stand inside single quotes, so each one closes the word, adds an escaped
// quote and opens it again: it's becomes 'it'\''s'.
std::string quote_shell(std::string_view text) {
  std::string quoted = "'";
  for (const char character : text) {
    if (character == '\'') quoted += R"('\'')";
    else quoted += character;
  }
  return quoted + '\'';
}

std::optional<std::string> cli_command(std::string_view runtime, CliKind kind, const std::optional<std::string>& bin) {
  const auto* tool = find_row(tools, runtime);
  if (tool == nullptr) return std::nullopt;
  std::string command(tool->commands.at(std::to_underlying(kind)));
  if (command.empty()) return std::nullopt;
  // Replaces up to the first space, or the whole text when there is none, as in plain `claude`.
  // For grok, a `bin` of /opt/cursor-agent gives '/opt/cursor-agent' login. A path that doesn't
  // fit is ignored and the bare name stays.
  if (bin && is_program_of(*tool, *bin)) command.replace(0, command.find(' '), quote_shell(*bin));
  return command;
}

std::optional<std::string> install_command(std::string_view runtime, const InstallScripts& scripts) {
  // An npm package needs no address, so this works with empty `scripts`. A script install needs
  // both its row and an address.
  if (const auto* npm = find_row(npm_installs, runtime)) return fmt::format("npm install -g {}", npm->package);
  const auto* script = find_row(script_installs, runtime);
  const auto address = scripts.find(std::string(runtime));
  if (script == nullptr || address == scripts.end()) return std::nullopt;
  return fmt::format("{}{}{}", script->before_address, address->second, script->after_address);
}

}  // namespace korvi
