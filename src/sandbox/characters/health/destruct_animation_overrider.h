#pragma once

#include <vector>

#include "engine/core/component.h"

namespace tarvelo::sandbox {

class HealthComponent;
class HealthPart;

/// Gives a character a limp: the first hit on a foot bends one bone of its pose for good.
class DestructAnimationOverrider : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void Construct();

private:
    void SetFootAddRotation() const;

    engine::Ref<engine::GameObject> _bone;
    float _offset = 0;  // degrees
    std::vector<engine::Ref<HealthPart>> _footsHealthParts;
    engine::Ref<HealthComponent> _healthComponent;
};

}  // namespace tarvelo::sandbox
