#include "passport/review.hpp"

namespace korvi {

Task<Result<Json>> passport_review(WorkerRunner& worker) { return worker.ask_worker_passport({}); }

}  // namespace korvi
