#pragma once

#include "engine/core/component.h"

namespace tarvelo::sandbox {

class HealthComponent;

/// A part of a body that draws on the body's shared health.
class DamageListener : public engine::Component {
public:
    virtual void Init(engine::Ref<sandbox::HealthComponent> healthComponent) { _healthComponent = healthComponent; }

    engine::Ref<sandbox::HealthComponent> HealthComponent() const { return _healthComponent; }

private:
    engine::Ref<sandbox::HealthComponent> _healthComponent;
};

}  // namespace tarvelo::sandbox
