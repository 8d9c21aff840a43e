#pragma once

#include <memory>

namespace tarvelo::services {

enum class ReviewErrorCode { NoError, StoreUnavailable, RequestFailed, LaunchFailed };

/// One step of the review flow, shared by the store that carries it out and whoever waits for it.
struct ReviewOperation {
    bool IsDone = false;
    ReviewErrorCode Error = ReviewErrorCode::NoError;
};

/// The store's in-app review flow. Whether the prompt is really shown is the store's decision.
class IReviewManager {
public:
    virtual ~IReviewManager() = default;

    virtual std::shared_ptr<const ReviewOperation> RequestReviewFlow() = 0;

    /// Only after a request that ended without an error.
    virtual std::shared_ptr<const ReviewOperation> LaunchReviewFlow() = 0;
};

}  // namespace tarvelo::services
