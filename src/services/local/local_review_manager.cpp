/*
 * Returns a review operation at once and marks it done, with an error, in a posted call.
 */
#include "services/local/local_review_manager.h"

#include "engine/core/application.h"

namespace tarvelo::services {

std::shared_ptr<const ReviewOperation> LocalReviewManager::Refuse() {
    auto operation = std::make_shared<ReviewOperation>();
    // The captured pointer keeps the operation alive until then.
    engine::App().Post(*this,
                       [operation] { *operation = {.IsDone = true, .Error = ReviewErrorCode::StoreUnavailable}; });
    return operation;
}

}  // namespace tarvelo::services
