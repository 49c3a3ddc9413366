// Lines of audit.log: read whole, skipped, and read for their stamps alone.
#include <string>

#include "audit/line.hpp"
#include "base/text.hpp"
#include "fuzz/fuzz.hpp"

KORVI_FUZZ_TARGET {
  using namespace korvi;
  const auto text = fuzz::text_of(data, size);
  if (const auto line = parse_audit_line(text)) {
    (void)is_test_approval_line(*line);
    (void)write_json(*line);
  }
  (void)skip_audit_line(text);

  // The reader may look past the line's end into the padding, which holds whatever followed it in the log.
  std::string padded(text);
  padded.append(StampReader::padding, '"');
  StampReader stamps;
  const auto* stamp = stamps.read_stamp(std::string_view(padded).substr(0, size));

  // The quick reader must agree with the usual one on every line that names an app.
  if (text.find(R"("appId")") == std::string_view::npos) return 0;
  const auto usual = parse_record<Stamp>(trim(decode_utf8(text)));
  if ((stamp != nullptr) != usual.has_value()) __builtin_trap();
  if (stamp != nullptr && (stamp->at != usual->at || stamp->app_id != usual->app_id)) __builtin_trap();
  return 0;
}
