// One desktop app, with the AI agents at work inside it and the chats that it holds.
#pragma once

#include <array>
#include <cstdint>

#include "base/record.hpp"

namespace korvi {

using ProcessId = std::uint32_t;
using SessionIds = std::vector<std::string>;

// How an app takes the chats that are moved into it.
enum class MovesIn { splits, windows, threads };

constexpr auto words_of(MovesIn) { return std::array<std::string_view, 3>{"splits", "windows", "threads"}; }

struct LocalApp {
  std::string name;
  std::optional<std::string> bundle;  // nothing for "Other", the agents that run inside no app
  std::optional<std::string> icon;
  std::map<std::string, std::uint32_t> sessions;  // agent id to the number of its processes
  std::vector<std::string> folders;               // the most used first
  bool open = false;
  std::optional<MovesIn> moves_in;
  bool moves_out = false;
  SessionIds chats;  // the live ones first

  // These four never reach the panel.
  std::vector<ProcessId> pids;
  SessionIds running;  // Claude's sessions
  SessionIds codex;
  SessionIds layout;  // Claude's sessions in cmux's saved layout

  static constexpr auto fields =
      std::tuple{required("name", &LocalApp::name),        optional("bundle", &LocalApp::bundle),
                 optional("icon", &LocalApp::icon),        required("sessions", &LocalApp::sessions),
                 required("folders", &LocalApp::folders),  required("open", &LocalApp::open),
                 optional("movesIn", &LocalApp::moves_in), required("movesOut", &LocalApp::moves_out),
                 required("chats", &LocalApp::chats)};
};

}  // namespace korvi
