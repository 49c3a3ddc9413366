// Asks the person for a folder or a file, with the main window out of the dialog's way. For the task thread.
#pragma once

#include "shell/event_loop.hpp"
#include "shell/file_dialog.hpp"
#include "shell/folder_chooser.hpp"
#include "shell/window.hpp"

namespace korvi {

class DesktopChooser final : public FolderChooser {
 public:
  // The fallback opens only when the dialog fails. When both fail, that counts as a cancel.
  DesktopChooser(Window& window, EventLoop& loop, FileDialog& dialog, FileDialog& fallback)
      : window_(window), loop_(loop), dialog_(dialog), fallback_(fallback) {}

  Task<Result<std::optional<std::string>>> choose_folder() override;

  // The path's bytes, which need not be UTF-8; nothing when the person cancelled.
  Task<std::optional<std::string>> choose_file(std::string title, FileFilter filter);

 private:
  Task<std::optional<std::string>> choose(DialogRequest request);

  Window& window_;
  EventLoop& loop_;
  FileDialog& dialog_;
  FileDialog& fallback_;
};

}  // namespace korvi
