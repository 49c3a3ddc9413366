// The two lines of an approval connection: the worker's request and our reply.
#pragma once

#include "base/record.hpp"

namespace korvi {

struct ApprovalRequest {
  std::string approval_id;
  std::string run_id;
  std::string tool;
  Json input;
  std::string cwd;
  std::string kind;
  std::string app;

  static constexpr auto fields = std::tuple{required("approvalId", &ApprovalRequest::approval_id),
                                            required("runId", &ApprovalRequest::run_id),
                                            required("tool", &ApprovalRequest::tool),
                                            required("input", &ApprovalRequest::input),
                                            required("cwd", &ApprovalRequest::cwd),
                                            required("kind", &ApprovalRequest::kind),
                                            required("app", &ApprovalRequest::app)};
};

// Nothing unless the line is JSON with an id and a tool.
std::optional<ApprovalRequest> read_approval_request(std::string_view line);

struct ApprovalAnswer {
  bool allowed = false;
  bool remember = false;
  bool folder = false;
};

// With its line end.
using ApprovalReply = std::string;

ApprovalReply answered_reply(const std::string& id, ApprovalAnswer answer);
// A request under the id of one that still waits, which the person has not seen.
ApprovalReply repeated_reply(const std::string& id);
ApprovalReply pick_reply(const std::string& id, const Result<std::optional<std::string>>& choice);

}  // namespace korvi
