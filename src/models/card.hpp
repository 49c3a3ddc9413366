// What the hub has published about a model.
#pragma once

#include "base/tasks.hpp"
#include "models/readme.hpp"
#include "shell/deployment.hpp"

namespace korvi {

struct ModelCard {
  std::string repo;
  std::string url;
  std::optional<std::string> architecture;
  std::optional<std::string> params;  // such as "7.6B"
  std::optional<std::uint64_t> context;
  std::optional<std::string> license;
  std::optional<std::string> base;
  std::uint64_t downloads = 0;
  std::uint64_t likes = 0;
  std::optional<std::string> updated;
  bool gated = true;
  std::vector<ReadmeBlock> readme;

  static constexpr auto fields = std::tuple{required("repo", &ModelCard::repo),
                                            required("url", &ModelCard::url),
                                            optional("architecture", &ModelCard::architecture),
                                            optional("params", &ModelCard::params),
                                            optional("context", &ModelCard::context),
                                            optional("license", &ModelCard::license),
                                            optional("base", &ModelCard::base),
                                            required("downloads", &ModelCard::downloads),
                                            required("likes", &ModelCard::likes),
                                            optional("updated", &ModelCard::updated),
                                            required("gated", &ModelCard::gated),
                                            required("readme", &ModelCard::readme)};
};

// For a model of the hub or of the built-in list. A README that cannot be fetched is left out.
Task<Result<ModelCard>> model_card(ModelHub& hub, std::string id);

}  // namespace korvi
