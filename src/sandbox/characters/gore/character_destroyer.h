#pragma once

#include "engine/core/component.h"

namespace tarvelo::sandbox {

class HealthComponent;

/// Fades a corpse some time after its death, and then takes it out of the scene. What fades are the sprites on objects
/// with "Skin" or "Bone" in their names.
class CharacterDestroyer : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

private:
    void OnCreate() override;

    void FadeOut();
    void Remove() const;

    engine::Ref<HealthComponent> _healthComponent;
    float _delay = 5;
    float _fadeOutDuration = 2;
};

}  // namespace tarvelo::sandbox
