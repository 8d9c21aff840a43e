#pragma once

#include <functional>

namespace tarvelo::services {

/// Shows full-screen ads. When none is ready nothing happens, and the callback is never called.
class IAdsProviderService {
public:
    virtual ~IAdsProviderService() = default;

    virtual bool IsInterstitialReady() const = 0;
    virtual void ShowInterstitial(std::function<void()> onInterstitialClosed) = 0;
    virtual void ShowRewarded(std::function<void()> onRewarded) = 0;
};

}  // namespace tarvelo::services
