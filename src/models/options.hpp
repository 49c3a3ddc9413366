// The downloads that a model offers.
#pragma once

#include "base/tasks.hpp"
#include "shell/deployment.hpp"

namespace korvi {

struct ModelOption {
  std::string id;  // what the local runtime pulls
  std::string label;
  std::optional<std::uint64_t> size;
  bool recommended = false;
  std::nullptr_t fit = nullptr;  // the panel reads the key, but no fit is computed here

  static constexpr auto fields = std::tuple{
      required("id", &ModelOption::id), required("label", &ModelOption::label), optional("size", &ModelOption::size),
      required("recommended", &ModelOption::recommended), optional("fit", &ModelOption::fit)};
};

struct ModelOptions {
  std::nullptr_t memory = nullptr;  // nor is the machine's memory measured
  std::vector<ModelOption> options;
  std::optional<std::uint64_t> disk_free;

  static constexpr auto fields =
      std::tuple{optional("memory", &ModelOptions::memory), required("options", &ModelOptions::options),
                 optional("diskFree", &ModelOptions::disk_free)};
};

// One option for a tag of the runtime's own library; for a model of the hub, one a quantisation, smallest first.
Task<Result<ModelOptions>> model_options(ModelHub& hub, std::string id);

}  // namespace korvi
