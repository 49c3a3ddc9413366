// The shell command lines that sign an AI tool in and out, update it, start it and install it.
#pragma once

#include "shell/deployment.hpp"

namespace korvi {

enum class CliKind { login, logout, update, interactive };

// One word for a POSIX shell, whatever the text holds.
std::string quote_shell(std::string_view text);

// `bin` takes the place of the program's name when it is a plain absolute path to that runtime's own program.
std::optional<std::string> cli_command(std::string_view runtime, CliKind kind, const std::optional<std::string>& bin);

std::optional<std::string> install_command(std::string_view runtime, const InstallScripts& scripts);

}  // namespace korvi
