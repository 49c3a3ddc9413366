// The skills and service connections that can be lent to apps, and the store of those apps.
#pragma once

#include "passport/words.hpp"
#include "shell/folder_chooser.hpp"

namespace korvi {

WorkerAnswer store_listings(WorkerRunner& worker);
WorkerAnswer skills_list(WorkerRunner& worker);

// Without a name, the person chooses the skill's folder.
WorkerAnswer skills_import(WorkerRunner& worker, FolderChooser& chooser, std::optional<std::string> name);
WorkerAnswer skills_remove(WorkerRunner& worker, std::string name);

WorkerAnswer connections_list(WorkerRunner& worker);
WorkerAnswer connections_connect(WorkerRunner& worker, std::string service);
WorkerAnswer connections_disconnect(WorkerRunner& worker, std::string id);

}  // namespace korvi
