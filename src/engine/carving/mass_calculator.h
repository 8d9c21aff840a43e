#pragma once

#include <optional>

#include "engine/core/component.h"

namespace tarvelo::engine {

/// Makes the body on its object weigh what is left of the `CarvableSprite` there.
/// Field: `wholeMass`, by default what the body weighs at first.
class MassCalculator : public Component {
public:
    void Describe(Fields& fields) override;
    void UpdateMass() const;

private:
    void OnCreate() override;

    std::optional<float> _wholeMass;
};

}  // namespace tarvelo::engine
