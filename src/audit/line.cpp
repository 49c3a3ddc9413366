#include "audit/line.hpp"

namespace korvi {

std::optional<Line> parse_audit_line(std::string_view text) {
  auto line = parse_record<Line>(text);
  if (!line) return std::nullopt;
  return std::move(*line);
}

bool is_test_approval_line(const Line& line) {
  const auto run = line.run_id.value_or("");
  const bool numbered = run.size() > 1 && run[0] == 'r' && run.find_first_not_of("0123456789", 1) == std::string::npos;
  return numbered && line.kind == "approval" && line.cwd.value_or("").starts_with("/tmp/");
}

}  // namespace korvi
