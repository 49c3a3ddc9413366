// What the passport's commands share in building the worker's command line.
#pragma once

#include "worker/runner.hpp"

namespace korvi {

// The worker's own answer, passed on to the panel.
using WorkerAnswer = Task<Result<Json>>;

inline std::string on_or_off(bool on) { return on ? "on" : "off"; }

// The worker would take such a value for one of its options.
inline bool looks_like_option(std::string_view value) { return value.starts_with('-'); }

inline bool has_only(std::string_view text, std::string_view first, std::string_view more = "") {
  return text.find_first_not_of(std::string(first).append(more)) == std::string_view::npos;
}

inline constexpr std::string_view lower_case = "abcdefghijklmnopqrstuvwxyz";

}  // namespace korvi
