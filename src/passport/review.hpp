// The passport's review: what waits for the person, and how backup and sharing stand.
#pragma once

#include "worker/runner.hpp"

namespace korvi {

Task<Result<Json>> passport_review(WorkerRunner& worker);

}  // namespace korvi
