/*
 * Records in the shared state that notices are unavailable, answers the same word, and ignores
 * posts and withdrawals.
 */
#include "notify/notices.hpp"

namespace korvi {

std::string notice_setup(Notices& notices, const std::vector<Category>&) {
  notices.notice_permission = NoticePermission::unavailable;
  return "unavailable";
}

void notice_post(const Notice&) {}

void notice_withdraw(const std::vector<std::string>&) {}

}  // namespace korvi
