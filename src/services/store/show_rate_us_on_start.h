#pragma once

#include "engine/core/component.h"
#include "services/store/rate_us_service.h"

namespace tarvelo::services {

/// Asks for a store review as its scene starts.
class ShowRateUsOnStart : public engine::Component {
public:
    void Construct(RateUsService& rateUsService) const { rateUsService.RequestStoreReview(); }
};

}  // namespace tarvelo::services
