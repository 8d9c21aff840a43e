/*
 * Takes a prop apart in two stages. Broke marks it broken, makes it fragile and queues the
 * fracture; when the sprite then splits, OnSplit receives the shard, passes on part of the motion
 * and strips what would let it break again. Both the shard and what remains of the prop end in
 * their part's fade.
 */
#include "sandbox/items/destruction/destructable_splitter.h"

#include "engine/carving/carvable_sprite.h"
#include "engine/carving/fracturer.h"
#include "engine/carving/mass_calculator.h"
#include "engine/carving/splitter.h"
#include "engine/content/fields.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "sandbox/characters/materials/physicle_materials_handler.h"
#include "sandbox/items/destruction/destructible_obstacle.h"
#include "sandbox/items/destruction/obstacle_destructible_part.h"
#include "sandbox/items/props/environment_object.h"
#include "sandbox/items/sound/play_audio.h"
#include "sandbox/scene/spawning/destruction_queue_handler.h"

namespace tarvelo::sandbox {

using namespace engine;

namespace {

constexpr float RemnantDelay = 0.2F;  // before what is left of the prop itself fades
constexpr float InheritedSpeed = 0.5F;

}  // namespace

void BreakingParts::Describe(Fields& fields) {
    fields.Required("sprite", Sprite);
    fields.Required("fracturer", Fracturer);
    fields.Required("splitter", Splitter);
    fields.Required("massCalculator", Mass);
    fields.Required("obstacleDestructiblePart", Part);
    fields.Required("collider", Collider);
    fields.Optional("onFirstBrokeAudio", OnFirstBrokeAudio);
    fields.Optional("onlyOneFracture", OnlyOneFracture);
}

// Keeps its own copy of the parts. The fade threshold is one fracture point's share of the
// starting mass: a mass of 12 with 6 points gives 2.
DestructableSplitter::DestructableSplitter(const BreakingParts& parts, RigidBody& body, GameComponets& gameComponets)
    : _parts(parts),
      _body(body),
      _gameComponets(gameComponets),
      _massToFadeOut(body.Mass() / static_cast<float>(parts.Fracturer->MaxPoints())) {
    _parts.Sprite->Split.Subscribe(this, &DestructableSplitter::OnSplit);
    SetFragile(false);
}

void DestructableSplitter::SetFragile(bool isFragile) const {
    _parts.Fracturer->SetEnabled(isFragile);
    _parts.Splitter->SetEnabled(isFragile);
}

void DestructableSplitter::Broke() {
    // The flag is set before anything else, so IsBroken is true while the fracture still waits.
    // Without OnlyOneFracture, a repeated call queues another fracture, but the sound is cleared
    // on first use and does not repeat.
    if (std::exchange(_isBroken, true) && _parts.OnlyOneFracture) return;
    if (const Ref<PlayAudio> audio = std::exchange(_parts.OnFirstBrokeAudio, nullptr)) audio->PlaySound();

    SetFragile(true);
    // Comes before the comparison, which must see the mass that carving has left.
    _parts.Mass->UpdateMass();
    if (_body->Mass() <= _massToFadeOut) _parts.Part->Init(RemnantDelay);
    // Captures the fracturer rather than this splitter, and tests it, because it may be gone by
    // the time its turn comes.
    _gameComponets->DestructionQueueHandler->AddEvent([fracturer = _parts.Fracturer] {
        if (fracturer) fracturer->TryFracture();
    });
    Broken(*_body, *_parts.Collider);
}

void DestructableSplitter::OnSplit(CarvableSprite& shard) {
    // Has to come first: DestructableSplitter() below throws while the shard's obstacle has not
    // been constructed.
    shard.Object().GetComponent<EnvironmentObject>()->Construct(*_gameComponets);
    const Ref<DestructibleObstacle> obstacle = shard.Object().GetComponent<DestructibleObstacle>();
    // The splitter lives inside the obstacle, so it must finish its work before the obstacle is
    // destroyed. A prop moving at 8 gives its shard a speed of 4.
    obstacle->DestructableSplitter().BecomeShard(_body->Velocity() * InheritedSpeed);
    if (const Ref<PhysicleMaterialsHandler> handler = obstacle->PhysicsMaterialsHandler()) {
        handler->ResetFX();
        DestroyComponent(handler);
    }
    DestroyComponent(obstacle);

    _parts.Mass->UpdateMass();
    // Has no effect if Broke has already started the fade.
    _parts.Part->Init(RemnantDelay);
}

void DestructableSplitter::BecomeShard(Vec2 velocity) {
    _isBroken = true;
    _body->SetVelocity(velocity);
    _parts.Mass->UpdateMass();
    // No delay is passed, so a shard stays for its part's own, longer delay.
    _parts.Part->Init();
    DestroyComponent(_parts.Fracturer);
    DestroyComponent(_parts.Splitter);
}

}  // namespace tarvelo::sandbox
