// What the running worker's output lines say about the pairing and its links.
#pragma once

#include "status/status.hpp"

namespace korvi {

enum class PairingStage { starting, approval, approved, checking, ready };
constexpr auto words_of(PairingStage) {
  return std::to_array<std::string_view>({"starting", "approval", "approved", "checking", "ready"});
}

struct PairingProgress {
  std::optional<std::string> code;
  std::optional<std::string> url;
  bool paired = false;
  std::optional<std::string> error;
  PairingStage stage = PairingStage::starting;

  static constexpr auto fields =
      std::tuple{required("code", &PairingProgress::code), required("url", &PairingProgress::url),
                 required("paired", &PairingProgress::paired), required("error", &PairingProgress::error),
                 required("stage", &PairingProgress::stage)};
};

struct LineNews {
  bool pairing_moved = false;  // the panel should hear of the progress
  bool newly_paired = false;
  bool ready = false;
};

LineNews apply_worker_line(Status& status, PairingProgress& pairing, std::string_view line);

// Derives `live` and `refused` of every served link from the link tables.
void mark_serving_links(Status& status);

}  // namespace korvi
