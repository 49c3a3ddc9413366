// Carries the worker's requests for approval to the person, and the answers back. For the task thread only.
#pragma once

#include "approver/request.hpp"
#include "base/clock.hpp"
#include "base/pipe.hpp"
#include "notify/notices.hpp"
#include "shell/events.hpp"
#include "shell/folder_chooser.hpp"
#include "shell/main_window.hpp"

namespace korvi {

class Approver {
 public:
  Approver(Tasks& tasks, Clock& clock, Events& events, MainWindow& window, FolderChooser& chooser,
           const Notices& notices);

  // Ends only when the socket cannot be opened.
  Task<> serve_approvals();

  // Anything but "allow" denies. An id that is not waiting is ignored.
  void answer_approval(const std::string& approval_id, const std::string& decision, std::optional<bool> remember,
                       std::optional<bool> folder);

 private:
  struct PendingApproval {
    std::string id;
    std::string payload;
    Latch answered;
    ApprovalAnswer answer;
  };

  PendingApproval* find(const std::string& id) const;
  Task<> handle_approval_connection(Pipe connection);
  Task<std::optional<ApprovalAnswer>> ask_person(PendingApproval& pending, LineReader& peer);
  Task<> remind_pending_approval(std::string id);

  Tasks& tasks_;
  Clock& clock_;
  Events& events_;
  MainWindow& window_;
  FolderChooser& chooser_;
  const Notices& notices_;
  std::vector<PendingApproval*> pending_;  // oldest first; each lives in its connection's task
};

}  // namespace korvi
