// The running worker's output, one line after another into one status.
#include "base/text.hpp"
#include "fuzz/fuzz.hpp"
#include "worker/lines.hpp"

KORVI_FUZZ_TARGET {
  using namespace korvi;
  Status status{.serving = {{.id = "n", .name = "Notes", .environment = "test", .broker = "wss://n.example"},
                            {.broker = "wss://b.example/ws"}}};
  PairingProgress pairing;
  for (const auto line : split(fuzz::text_of(data, size), '\n')) (void)apply_worker_line(status, pairing, line);
  mark_serving_links(status);
  (void)write_json(pairing);
  (void)write_status_json(status);
  return 0;
}
