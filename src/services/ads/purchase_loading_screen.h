#pragma once

#include "engine/core/routine.h"

namespace tarvelo::engine {
class CanvasGroup;
class Fields;
class GameObject;
}  // namespace tarvelo::engine

namespace tarvelo::shell {
class ICoroutine;
}

namespace tarvelo::services {

class IPurchaseLodingScreenActivator {
public:
    virtual ~IPurchaseLodingScreenActivator() = default;

    virtual void Activate() = 0;
};

/// The spinner that covers the screen for a moment while a video is asked for.
class PurchaseLoadingScreen : public engine::Tracked, public IPurchaseLodingScreenActivator {
public:
    void Describe(engine::Fields& fields);
    void Construct(shell::ICoroutine& host);

    void Activate() override;
    void Deactivate();

private:
    engine::Routine Spin();

    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Ref<engine::GameObject> _loadingIconTransform;
    float _rotationSpeed = 360;  // degrees a second, counter-clockwise
    float _displayTime = 2;      // seconds of game time

    engine::Ref<shell::ICoroutine> _coroutine;
    bool _isVisible = false;
    float _timeLeft = 0;
};

}  // namespace tarvelo::services
