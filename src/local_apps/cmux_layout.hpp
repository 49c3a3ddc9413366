// The Claude sessions in the layout that cmux saves.
#pragma once

#include <mutex>

#include "base/files.hpp"
#include "local_apps/local_app.hpp"

namespace korvi {

// Reads the file again only when its time has changed. Blocks; for any thread.
class LayoutCache {
 public:
  SessionIds cmux_layout();

 private:
  std::mutex mutex_;
  std::optional<fs::file_time_type> modified_;
  SessionIds ids_;
};

}  // namespace korvi
