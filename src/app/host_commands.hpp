// The commands that reach the desktop instead of a feature.
#pragma once

#include "base/tasks.hpp"
#include "shell/event_loop.hpp"
#include "shell/login_item.hpp"

namespace korvi {

// Turns the login item on at the first start that manages to, and never touches it again.
void apply_login_item_default(const LoginItem& login_item);

Result<> menu_bar_set(bool on);
Result<> open_url(Tasks& tasks, const std::string& url);
Result<> keep_awake();
void quit(EventLoop& loop);
void restart_to_update(EventLoop& loop);
void tint(const std::optional<std::string>& hex);

}  // namespace korvi
