/*
 * Reads a line of JSON into an approval request, and builds the JSON lines that answer one.
 * Reading demands just an id and a tool, and gives the other fields a fallback. The answers for a
 * decision, a repeated id and a folder choice each bring their own extra fields to reply(), which
 * adds the common ones.
 */
#include "approver/request.hpp"

#include <algorithm>

namespace korvi {
namespace {

// A value that is not a string reads as empty, so a numeric approvalId gets the request rejected
// below.
std::string json_string_field(const Json& value, std::string_view key) {
  const auto& member = json_member(value, key);
  return member.is_string() ? member.get<std::string>() : "";
}

// The common fields are merged last and win over equal keys in `more`. The newline ends the
// message.
ApprovalReply reply(const std::string& id, bool allowed, const std::string& reason, Json more) {
  more.update(Json{{"approvalId", id}, {"decision", allowed ? "allow" : "deny"}, {"reason", reason}});
  return write_json(more) + '\n';
}

}  // namespace

std::optional<ApprovalRequest> read_approval_request(std::string_view line) {
  auto value = parse_json(line);
  if (!value) return std::nullopt;
  ApprovalRequest request{.approval_id = json_string_field(*value, "approvalId"),
                          .run_id = json_string_field(*value, "runId"),
                          .tool = json_string_field(*value, "tool"),
                          .cwd = json_string_field(*value, "cwd"),
                          .kind = json_string_field(*value, "kind"),
                          .app = json_string_field(*value, "app")};
  if (request.approval_id.empty() || request.tool.empty()) return std::nullopt;

  // Two fields were found by now, so the value is an object and indexing it is allowed; an absent
  // input becomes null. Moving it out comes after the other fields are read.
  request.input = std::move((*value)["input"]);
  constexpr std::array kinds{"pick", "grant", "consent", "threads", "terminal", "connection"};
  // An unknown or empty kind is treated as a plain tool request.
  if (std::ranges::find(kinds, std::string_view(request.kind)) == kinds.end()) request.kind = "tool";
  return request;
}

ApprovalReply answered_reply(const std::string& id, ApprovalAnswer answer) {
  const bool allowed = answer.allowed;
  // A denial never carries remember or folder, even if the answer had them set.
  return reply(id, allowed, allowed ? "Approved in the Korvi app." : "Declined in the Korvi app.",
               {{"remember", allowed && answer.remember}, {"folder", allowed && answer.folder}});
}

ApprovalReply repeated_reply(const std::string& id) {
  return reply(id, false, "Another request with this id is still waiting for an answer in the Korvi app.",
               {{"remember", false}, {"folder", false}});
}

ApprovalReply pick_reply(const std::string& id, const Result<std::optional<std::string>>& choice) {
  if (choice && choice->has_value()) return reply(id, true, "Chosen on the machine.", {{"path", **choice}});
  // Reached both when nothing was chosen and when choosing failed; the error's text then becomes
  // the reason.
  return reply(id, false, choice ? "No folder was chosen." : choice.error(), Json::object());
}

}  // namespace korvi
