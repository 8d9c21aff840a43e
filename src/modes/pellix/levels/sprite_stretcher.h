#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace tarvelo::pellix {

/// Gives the sprites and the box colliders on and under its object one `size`, so that a level states it only once.
class SpriteStretcher : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

private:
    void OnCreate() override;

    engine::Vec2 _size{1, 1};
};

}  // namespace tarvelo::pellix
