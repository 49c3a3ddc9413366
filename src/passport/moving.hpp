// Carrying chats between the machine's AI apps. The worker does it; this guards what reaches its command line.
#pragma once

#include "local_apps/scan.hpp"
#include "passport/words.hpp"
#include "shell/folder_chooser.hpp"

namespace korvi {

WorkerAnswer passport_continue(WorkerRunner& worker, LocalAppScanner& scanner, std::string runtime, std::string id,
                               std::optional<std::string> to, std::optional<std::string> bundle,
                               std::optional<std::string> title);
WorkerAnswer passport_move_chats(WorkerRunner& worker, FolderChooser& chooser, std::string from, bool copy,
                                 std::optional<std::string> id);
WorkerAnswer passport_t3_copy(WorkerRunner& worker, std::string from, bool count);
WorkerAnswer passport_move_app(WorkerRunner& worker, LocalAppScanner& scanner, std::string from, std::string to,
                               bool count);
WorkerAnswer passport_open_in(WorkerRunner& worker, LocalAppScanner& scanner, std::string from, std::string bundle);

// The words of `passport_move_app`, given the apps that are here.
Result<Words> move_app_words(const std::vector<LocalApp>& apps, const std::string& from, const std::string& to,
                             bool count);

}  // namespace korvi
