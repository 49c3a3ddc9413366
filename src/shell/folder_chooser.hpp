// Asking the person for a folder. For the task thread.
#pragma once

#include <optional>

#include "base/interface.hpp"
#include "base/result.hpp"
#include "base/tasks.hpp"

namespace korvi {

class FolderChooser : public Interface {
 public:
  // The folder's path; nothing when the person cancelled; a refusal for a folder that cannot be used.
  virtual Task<Result<std::optional<std::string>>> choose_folder() = 0;
};

}  // namespace korvi
