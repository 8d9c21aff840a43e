#pragma once

#include "engine/core/component.h"

namespace tarvelo::shell {
class SessionProgressService;
}

namespace tarvelo::services {

class IReviewManager;

/// Asks the store for its rating prompt, once the player has spent long enough in the sandbox.
class RateUsService : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void Construct(shell::SessionProgressService& progress);

    /// Takes the place of a request that is still waiting. A failure is only logged.
    void RequestStoreReview();

private:
    engine::Routine Request();

    engine::Ref<IReviewManager> _reviewManager;
    int _sandboxLevel = 15;  // completed levels that it takes
    engine::Ref<shell::SessionProgressService> _sessionProgressService;
};

}  // namespace tarvelo::services
