/*
 * Turns the status record into JSON and back, emits it as an event, and picks the worker's probe
 * out of output that may hold other lines too.
 */
#include "status/status.hpp"

#include "base/text.hpp"

namespace korvi {

std::string write_status_json(const Status& status) { return write_json(status); }

Result<Status> read_status_json(std::string_view text) { return parse_record<Status>(text); }

std::optional<Probe> find_probe(std::string_view output) {
  // A line that does not parse is passed over, and later lines are not looked at once one does.
  for (const auto line : split(output, '\n'))
    if (auto probe = parse_record<Probe>(trim(line))) return std::move(*probe);
  return std::nullopt;
}

void publish_status(Events& events, const Status& status) { events.emit_text(status_event, write_status_json(status)); }

}  // namespace korvi
