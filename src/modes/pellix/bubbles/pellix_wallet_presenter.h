#pragma once

#include "engine/core/component.h"

namespace tarvelo::shell {
class SessionProgressService;
}

namespace tarvelo::pellix {

class IPellixWalletPresenter {
public:
    virtual ~IPellixWalletPresenter() = default;

    virtual void OnCollected(int value) = 0;
};

/// Adds what the bubbles under it are worth to the knife event's saved total.
class PellixWalletPresenter : public engine::Component, public IPellixWalletPresenter {
public:
    void Construct(shell::SessionProgressService& progress);

    void OnCollected(int value) override;

private:
    engine::Ref<shell::SessionProgressService> _sessionProgressService;
};

}  // namespace tarvelo::pellix
