// What the environment decides: the home folder, and what children inherit.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace korvi {

// Nothing when the variable is unset or is not UTF-8.
std::optional<std::string> environment_text(const char* name);

// KORVI_HOME, or else ".korvi" in HOME. It is not created here.
std::filesystem::path home_dir();

struct EnvironmentEdit {
  std::string name;
  std::optional<std::string> value;  // nothing removes the variable

  bool operator==(const EnvironmentEdit&) const = default;
};

using ChildEnv = std::vector<EnvironmentEdit>;

// An AppImage points library and search paths into its mount, which would break the system's own programs.
ChildEnv clean_child_env();

// The program's environment after the edits, as "NAME=value" entries.
std::vector<std::string> edited_environment(const ChildEnv& edits);

}  // namespace korvi
