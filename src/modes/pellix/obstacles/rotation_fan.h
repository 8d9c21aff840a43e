#pragma once

#include "engine/core/component.h"

namespace tarvelo::pellix {

/// Turns its object by `speedRotation` degrees in every frame, however long that is.
class RotationFan : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

private:
    void OnUpdate() override;

    float _speedRotation = 0;
};

}  // namespace tarvelo::pellix
