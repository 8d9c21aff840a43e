/*
 * Takes icons from a pool, places them where a point of the world appears on the screen, and runs
 * each through its own sequence: a short move in a random direction, a random pause, then the
 * flight to the target. At the end the icon goes back to the pool and the caller is told.
 */
#include "sandbox/scene/rewards/fly_icons_fabric.h"

#include "engine/animation/tweens.h"
#include "engine/content/fields.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "sandbox/scene/camera/camera_converter.h"
#include "sandbox/scene/spawning/pool_hub.h"

namespace tarvelo::sandbox {

using namespace engine;

void FlyIconUI::Describe(Fields& fields) { fields.Required("image", _image); }

void FlyIconUI::SetSprite(Sprite sprite) { _image->SetSprite(sprite); }

void FlyIconsFabric::Describe(Fields& fields) {
    fields.Required("parent", _parent);
    fields.Required("iconsPool", _iconsPool);
    fields.Optional("ease", _ease);
    fields.Required("radius", _radius);
    fields.Required("flyRadiusDuration", _flyRadiusDuration);
    fields.Required("flyDelay", _flyDelay);
    fields.Required("moveDuration", _moveDuration);
}

void FlyIconsFabric::Construct(PoolHub& poolHub, CameraConverter& cameraConverter) {
    _poolHub = poolHub;
    _cameraConverter = cameraConverter;
}

// With an amount of 5 the callback runs five times; with 0 it never runs, so a caller must not
// wait for it then.
void FlyIconsFabric::SpawnIcons(Sprite sprite, const GameObject& target, Vec2 worldPosition, int amount,
                                const std::function<void()>& onComplete) {
    const Vec2 start = _cameraConverter->MainCamera->WorldToScreen(worldPosition);
    for (int i = 0; i < amount; ++i) {
        const Ref<GameObject> icon = _poolHub->Spawn(_iconsPool, {});
        icon->GetComponent<FlyIconUI>()->SetSprite(sprite);
        icon->SetParent(_parent, Keep::LocalPose);
        // Set after the parenting, which keeps the local pose and would otherwise let the parent
        // shift the icon off its start.
        icon->SetPosition(start);
        // The target's position is read now, so an icon does not follow a target that moves during
        // the flight.
        Fly(icon, target.Position(), onComplete);
    }
}

void FlyIconsFabric::Fly(Ref<GameObject> icon, Vec2 destination, std::function<void()> onComplete) {
    const Vec2 burst = CosmeticRandom().Direction() * _radius;
    Tweens()
        .Sequence()
        .Then(Tweens().LocalMove(icon, burst, _flyRadiusDuration).Relative().Eased(_ease))
        .ThenWait(CosmeticRandom().Range(_flyDelay.X, _flyDelay.Y))
        .Then(Tweens().Move(icon, destination, _moveDuration).Eased(_ease))
        .OnComplete([icon, onComplete = std::move(onComplete)] {
            // Given back before the callback runs, so the callback should not count on the icon
            // still being on show.
            PoolHub::Despawn(icon);
            if (onComplete) onComplete();
        });
}

}  // namespace tarvelo::sandbox
