// The local models that are suggested before anything is searched for.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "shell/deployment.hpp"

namespace korvi {

struct BuiltinModel {
  std::string_view tag;  // for a model of the hub, without the hub's prefix
  std::string_view family;
  std::string_view blurb;
  std::string_view kind;
  std::string_view repo;  // where the hub keeps its card

  // What the local runtime pulls.
  std::string reference(const ModelHub& hub) const;
};

// In the order in which they are shown.
std::span<const BuiltinModel> builtin_models();

}  // namespace korvi
