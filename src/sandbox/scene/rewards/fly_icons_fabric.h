#pragma once

#include "engine/animation/curve.h"
#include "engine/content/object_pool.h"
#include "engine/render/sprite.h"

namespace tarvelo::engine {
class Image;
}  // namespace tarvelo::engine

namespace tarvelo::sandbox {

class CameraConverter;
class PoolHub;

class FlyIconUI : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void SetSprite(engine::Sprite sprite);

private:
    engine::Ref<engine::Image> _image;
};

/// Bursts icons out of a point in the world, and flies them to a place on the HUD.
class FlyIconsFabric : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void Construct(PoolHub& poolHub, CameraConverter& cameraConverter);

    /// `onComplete` is called for each icon as it arrives.
    void SpawnIcons(engine::Sprite sprite, const engine::GameObject& target, engine::Vec2 worldPosition, int amount,
                    const std::function<void()>& onComplete);

private:
    void Fly(engine::Ref<engine::GameObject> icon, engine::Vec2 destination, std::function<void()> onComplete);

    engine::Ref<engine::GameObject> _parent;
    engine::ObjectPool _iconsPool;
    engine::Curve _ease = engine::Ease::InOutBack;
    float _radius = 0;  // of the burst, in the canvas's units
    float _flyRadiusDuration = 0;
    engine::Vec2 _flyDelay;  // the range of the pause before the flight
    float _moveDuration = 0;

    engine::Ref<PoolHub> _poolHub;
    engine::Ref<CameraConverter> _cameraConverter;
};

}  // namespace tarvelo::sandbox
