// A request line on the approval socket, and the reply made for it.
#include "approver/request.hpp"
#include "fuzz/fuzz.hpp"

KORVI_FUZZ_TARGET {
  using namespace korvi;
  const auto request = read_approval_request(fuzz::text_of(data, size));
  if (!request) return 0;
  (void)write_json(*request);
  (void)answered_reply(request->approval_id, {.allowed = true, .remember = true});
  (void)pick_reply(request->approval_id, std::optional<std::string>(request->cwd));
  return 0;
}
