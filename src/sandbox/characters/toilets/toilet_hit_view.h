#pragma once

#include "engine/core/component.h"

namespace tarvelo::engine {
class Skeleton;
}

namespace tarvelo::sandbox {

class HealthComponent;
class PlayAudio;

/// Makes a toilet flash and ring when it is hit, and gurgle when it dies.
class ToiletHitView : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

private:
    void OnCreate() override;

    void ShowHit(int health);

    engine::Ref<HealthComponent> _healthComponent;
    engine::Ref<engine::Skeleton> _skeleton;
    engine::Ref<PlayAudio> _hitSound;
    engine::Ref<PlayAudio> _deathSound;
};

}  // namespace tarvelo::sandbox
