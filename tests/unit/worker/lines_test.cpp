/*
 * Feeds worker output line by line to `apply_worker_line` and checks what it does to a `Status`
 * and a `PairingProgress`. Both objects last through a whole table, so each row builds on the ones
 * before it and their order matters. The second test folds the state of every link into one string
 * per row.
 */
#include "worker/lines.hpp"

#include <gmock/gmock.h>

namespace korvi {
namespace {

TEST(WorkerLines, FollowAPairingAndNeverGoBack) {
  Status status;
  PairingProgress pairing;
  // A move and a stage change are different things: the address counts as a move while the stage
  // stays at `approval`, and reaching `ready` counts as none. A late decline sets the error but
  // leaves the stage.
  const std::tuple<const char*, bool, PairingStage> lines[] = {
      {"hello", false, PairingStage::starting},
      {"  Your code:  AB-12 Your code: again", true, PairingStage::approval},
      {"Approve at: https://a.example/x ", true, PairingStage::approval},
      {"[korvi] passport token expired", false, PairingStage::approval},
      {"[korvi] paired.", true, PairingStage::approved},
      {"[korvi] checking runtimes", true, PairingStage::checking},
      {"[korvi] checking runtimes", false, PairingStage::checking},
      {"2 AIs — ready for runs", false, PairingStage::ready},
      {" Pairing was declined ", true, PairingStage::ready},
  };
  for (const auto& [line, moved, stage] : lines) {
    EXPECT_EQ(apply_worker_line(status, pairing, line).pairing_moved, moved) << line;
    EXPECT_EQ(pairing.stage, stage) << line;
    EXPECT_EQ(status.last_line, line);
  }
  EXPECT_EQ(
      write_json(pairing),
      R"({"code":"AB-12","url":"https://a.example/x","paired":true,"error":"Pairing was declined","stage":"ready"})");
  EXPECT_TRUE(status.paired && status.connected);
}

TEST(WorkerLines, TrackEachLinkByNameOrAddress) {
  Status status{.serving = {{.id = "n", .name = "Notes", .environment = "test", .broker = "wss://n.example"},
                            {.broker = "wss://b.example/ws"}}};
  PairingProgress pairing;
  // The name in brackets wins over an address: the first row marks Notes live although it names
  // the second link's broker. The last row clears the refusal, yet the whole stays offline.
  const std::pair<const char*, const char*> lines[] = {
      {"[korvi] [Notes (test)] connected to wss://b.example/ws", "offline: live unknown"},
      {"[korvi] paired with wss://b.example/ws.", "online: live live"},
      {"[korvi] [Notes (test)] the broker refused this machine's key", "online: refused live"},
      {"[korvi] reconnecting to wss://b.example/ws,\u00A0soon", "offline: refused down"},
      {"[korvi] [Notes (test)] connected to it", "offline: live down"},
  };
  for (const auto& [line, expected] : lines) {
    apply_worker_line(status, pairing, line);
    std::string seen = status.connected ? "online:" : "offline:";
    for (const auto& link : status.serving)
      seen += *link.refused ? " refused" : !link.live ? " unknown" : *link.live ? " live" : " down";
    EXPECT_EQ(seen, expected) << line;
  }
}

}  // namespace
}  // namespace korvi
