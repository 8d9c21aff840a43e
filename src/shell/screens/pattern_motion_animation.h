#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace tarvelo::engine {
class Image;
}

namespace tarvelo::shell {

/// Scrolls the tiled image on its object by `direction` tiles a second.
class PatternMotionAnimation : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

private:
    void OnStart() override;
    void OnUpdate() override;

    engine::Vec2 _direction;

    engine::Ref<engine::Image> _image;
    float _counter = 0;  // seconds of game time
};

}  // namespace tarvelo::shell
