// Searching the hub for models that the local runtime can pull.
#pragma once

#include "base/tasks.hpp"
#include "shell/deployment.hpp"

namespace korvi {

struct ModelResult {
  std::string id;
  std::string name;
  std::string owner;
  std::uint64_t downloads = 0;
  std::uint64_t likes = 0;
  bool suggested = false;
  std::optional<std::string> blurb;
  std::optional<std::string> kind;

  static constexpr auto fields =
      std::tuple{required("id", &ModelResult::id),       required("name", &ModelResult::name),
                 required("owner", &ModelResult::owner), required("downloads", &ModelResult::downloads),
                 required("likes", &ModelResult::likes), required("suggested", &ModelResult::suggested),
                 optional("blurb", &ModelResult::blurb), optional("kind", &ModelResult::kind)};
};

// A blank query answers the built-in list.
Task<Result<std::vector<ModelResult>>> search_models(ModelHub& hub, std::string query);

}  // namespace korvi
