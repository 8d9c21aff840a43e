/*
 * Breaks a plank at the first hit that counts and brings down what stands above it. Initialize
 * fits the particle box to the sprite and opens the plank to hits after a short delay; until then
 * GetHit ignores them.
 */
#include "modes/pellix/obstacles/wood_logic.h"

#include <utility>

#include "engine/core/game_object.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/render/sprite_renderer.h"
#include "modes/pellix/enemies/enemy.h"
#include "modes/pellix/hostages/hostage_facade.h"
#include "modes/pellix/sound/hittable_audio_facade.h"

namespace tarvelo::pellix {

using namespace engine;

void WoodLogic::Initialize() {
    _particle->Settings.Box = Object().GetComponent<SpriteRenderer>()->Size();
    Invoke(_delayUntilHittable, [this] { _isHittable = true; });
}

void WoodLogic::GetHit(Vec2 velocity) {
    // The speed is tested first, so a hit that is too weak does not use up the flag. The exchange
    // then clears it, and later hits return here.
    if (velocity.Length() < _hitVelocityTolerance || !std::exchange(_isHittable, false)) return;
    // As seen, so that a post has next to none.
    const float width = Object().GetComponent<Collider>()->Bounds().Size().X;
    _audioFacade->PlayWoodBreak();
    Shatter();
    DropLoad(width);
}

void WoodLogic::DropLoad(float width) const {
    // The full width serves as the radius: a plank 3 wide reaches 3 units from its middle.
    for (const Ref<Collider>& collider : Physics().OverlapCircle(Object().Position(), width)) {
        const GameObject& load = collider->Object();
        // Objects level with the plank's middle or below it are spared.
        if (load.Position().Y <= Object().Position().Y) continue;
        if (const auto enemy = load.GetComponent<Enemy>()) enemy->GetHit({});
        if (const auto hostage = load.GetComponent<HostageFacade>()) hostage->Launch();
    }
}

}  // namespace tarvelo::pellix
