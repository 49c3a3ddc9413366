// Carrying one change into policy.json.
#pragma once

#include "base/files.hpp"
#include "policy/change.hpp"

namespace korvi {

// Gives the document as saved. After any failure the file is as it was. It blocks, and calls must not overlap.
Result<Json> change_rules_file(const fs::path& path, const Change& change, const Texts& reported_roots);

}  // namespace korvi
