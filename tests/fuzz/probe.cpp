// The worker's answer to "--status --json" with its error output, and the status record read back.
#include "fuzz/fuzz.hpp"
#include "status/status.hpp"
#include "worker/runner.hpp"

KORVI_FUZZ_TARGET {
  using namespace korvi;
  const auto text = fuzz::text_of(data, size);
  // What we write of a probe or a status we must be able to read back.
  if (const auto probe = find_probe(text); probe && !find_probe(write_json(*probe))) __builtin_trap();
  (void)pick_error_line(text);
  if (const auto status = read_status_json(text); status && !read_status_json(write_status_json(*status)))
    __builtin_trap();
  return 0;
}
