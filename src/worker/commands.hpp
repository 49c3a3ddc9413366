// The panel's commands that control the worker and the machine's pairings.
#pragma once

#include "worker/worker.hpp"

namespace korvi {

// What a connect link asks for, and who the worker says is asking.
struct LinkRequest {
  std::string url;
  std::optional<std::string> nonce;
  std::optional<std::string> want;
  std::optional<std::string> theme;
  Json identity;

  static constexpr auto fields = std::tuple{
      required("url", &LinkRequest::url), required("nonce", &LinkRequest::nonce), required("want", &LinkRequest::want),
      required("theme", &LinkRequest::theme), required("identity", &LinkRequest::identity)};
};

// A connect link's own values, which the worker takes as words of its command line: the broker's https address, and a
// nonce of 43 letters, digits, "-" and "_".
bool is_broker_address(std::string_view text);
bool is_pairing_nonce(std::string_view text);

// Fills in the identity if it can, and emits "korvi-link" either way.
Task<> describe_link_app(Worker& worker, LinkRequest request);

Task<Result<>> pair(Worker& worker, std::string broker, std::optional<std::string> nonce);
Task<> decline_pairing(Worker& worker, std::string broker, std::string nonce);
Task<Status> refresh(Worker& worker);
Task<Result<>> reconnect(Worker& worker);
Task<> pause(Worker& worker);
Task<Result<>> disconnect(Worker& worker);
Task<Result<>> unpair_app(Worker& worker, std::string app_id, std::optional<std::string> environment);
Task<Result<>> forget_app(Worker& worker, std::string app_id, std::optional<std::string> environment);
Result<> stop_run(const std::string& run);

// A developer's reset and its undoing, which this build does not have.
Result<> dev_reset();
Result<> dev_restore();
bool dev_can_restore();

}  // namespace korvi
