#pragma once

#include "engine/content/actions.h"
#include "sandbox/scene/rules/player_trigger.h"

namespace tarvelo::sandbox {

class ColliderVisualizer;
class SignalBus;

/// A place to come back to, once the player has passed it. Of those passed, the highest `priority` counts.
class CheckPoint : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void Construct(SignalBus& signalBus);

private:
    void OnTriggerEnter(engine::Collider& other) override;

    int _priority = 0;
    engine::Ref<engine::GameObject> _point;
    PlayerTrigger _trigger;
    engine::Ref<ColliderVisualizer> _colliderVisualizer;
    engine::Actions _onReached;

    engine::Ref<SignalBus> _signalBus;
};

}  // namespace tarvelo::sandbox
