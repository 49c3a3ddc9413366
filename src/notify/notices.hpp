// Desktop notices. This platform shows none: the panel's requests are read in full, and then dropped.
#pragma once

#include <atomic>

#include "base/record.hpp"

namespace korvi {

struct Action {
  std::string id;
  std::string label;
  bool destructive = false;

  static constexpr auto fields = std::tuple{required("id", &Action::id), required("label", &Action::label),
                                            optional("destructive", &Action::destructive)};
};

struct Category {
  std::string id;
  std::vector<Action> actions;

  static constexpr auto fields = std::tuple{required("id", &Category::id), required("actions", &Category::actions)};
};

struct Notice {
  std::string id;
  std::string title;
  std::string body;
  std::optional<std::string> code;
  std::string thread;
  std::string category;

  static constexpr bool positional = true;
  static constexpr auto fields = std::tuple{
      required("id", &Notice::id),     required("title", &Notice::title),   required("body", &Notice::body),
      optional("code", &Notice::code), required("thread", &Notice::thread), required("category", &Notice::category)};
};

enum class NoticePermission : std::uint8_t { unset = 0, granted = 1, unavailable = 3 };

struct Notices {
  // Unless it is granted, a request for approval brings the window forward instead.
  std::atomic<NoticePermission> notice_permission = NoticePermission::unset;
};

std::string notice_setup(Notices& notices, const std::vector<Category>& categories);
void notice_post(const Notice& notice);
void notice_withdraw(const std::vector<std::string>& ids);

}  // namespace korvi
