// The person's chats: listing, reading and importing them, what they cost, and the folders where they are kept.
#pragma once

#include "passport/words.hpp"
#include "shell/desktop_chooser.hpp"

namespace korvi {

bool is_runtime_id(std::string_view text);
bool is_chat_id(std::string_view text);

WorkerAnswer passport_chats(WorkerRunner& worker, std::optional<bool> all);
WorkerAnswer passport_chat_preview(WorkerRunner& worker, std::string runtime, std::string id);
WorkerAnswer passport_usage(WorkerRunner& worker);
WorkerAnswer passport_chats_import(WorkerRunner& worker, DesktopChooser& chooser);
WorkerAnswer tidy_kept_chats(WorkerRunner& worker, bool erase);
Task<Result<>> open_passport();
Task<Result<>> show_chat_index();

}  // namespace korvi
