#pragma once

#include "engine/core/component.h"
#include "services/store/review_manager.h"

namespace tarvelo::services {

/// Stands in for the store's review flow, by answering that there is no store.
class LocalReviewManager : public engine::Component, public IReviewManager {
public:
    std::shared_ptr<const ReviewOperation> RequestReviewFlow() override { return Refuse(); }
    std::shared_ptr<const ReviewOperation> LaunchReviewFlow() override { return Refuse(); }

private:
    std::shared_ptr<const ReviewOperation> Refuse();
};

}  // namespace tarvelo::services
