// The panel's commands that change the rules. For the task thread.
#pragma once

#include "policy/change.hpp"
#include "shell/folder_chooser.hpp"
#include "worker/worker.hpp"

namespace korvi {

class PolicyEditor {
 public:
  PolicyEditor(Worker& worker, FolderChooser& chooser) : worker_(worker), chooser_(chooser) {}

  // Any change but one that brings in a folder: the page alone must not be able to open one to apps.
  Task<Result<>> set_policy(Change change);

  // The chosen folder becomes the only one, one more, or takes another's place. A cancel changes nothing.
  Task<Result<>> pick_root();
  Task<Result<>> add_root();
  Task<Result<>> change_root(std::string from);

 private:
  template <class Kind>
  Task<Result<>> apply_to_chosen_folder(Kind change);
  Task<Result<>> apply_change(Change change);

  Worker& worker_;
  FolderChooser& chooser_;
  AsyncMutex policy_lock_;
};

}  // namespace korvi
