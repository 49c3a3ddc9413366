// A dialog of the desktop in which the person picks one file or folder. For the task thread.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/interface.hpp"
#include "base/result.hpp"
#include "base/tasks.hpp"

namespace korvi {

struct FileFilter {
  std::string name;
  std::vector<std::string> extensions;  // without the dot
};

struct DialogRequest {
  enum class Kind { file, folder };

  Kind kind = Kind::file;
  std::string title;
  std::optional<FileFilter> filter;
  std::string parent;  // a `Window::native_handle`, or empty
};

// An absolute path, as bytes that need not be UTF-8; nothing when the person chose none; or why they could not be
// asked.
using DialogOutcome = Result<std::optional<std::string>>;

class FileDialog : public Interface {
 public:
  virtual Task<DialogOutcome> open(DialogRequest request) = 0;
};

}  // namespace korvi
