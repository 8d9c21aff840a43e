/*
 * Swaps a hostage's pet for a monster when it is struck. The first bullet to collide brings up a
 * standing monster; a second one, or anything else that collides, goes through Launch and drops it
 * as a ragdoll. _hitCount counts those bullets, and _isHit marks the final state, after which
 * collisions are ignored. Construct must come before any hit, as it stores the service and the
 * spawn delay used then.
 */
#include "modes/pellix/hostages/hostage_facade.h"

#include "engine/content/fields.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics_world.h"
#include "modes/pellix/hostages/hostage_monster.h"
#include "modes/pellix/hostages/hostage_pet.h"
#include "modes/pellix/hostages/hostage_service.h"
#include "modes/pellix/weapons/gun/bullet.h"

namespace tarvelo::pellix {

using namespace engine;

namespace {

constexpr float PassThroughSeconds = 0.5F;

}  // namespace

void HostageFacade::Describe(Fields& fields) {
    fields.Optional("durabilityDecreaseCount", _durabilityDecreaseCount);
    fields.Optional("isRicocheting", _isRicocheting);
    fields.Required("pet", _pet);
    fields.Required("monster", _monster);
    fields.Required("particle", _particle);
    fields.Required("collider2D", _collider2D);
}

void HostageFacade::Initialize() {
    _monster->Initialize();
    _pet->Initialize();
    _monster->Deactivate();
    _pet->Activate();
    _particle->SetActive(false);
}

void HostageFacade::Construct(HostageService& hostageService, PellixAudioService& audio, float monsterSpawnDelay) {
    _hostageService = hostageService;
    _monsterSpawnDelay = monsterSpawnDelay;
    _pet->Construct(audio);
}

// A direct hit opens the way and shows the particle; the swap itself is left to OnCollisionEnter
// or Launch.
void HostageFacade::GetHit(Vec2 /*velocity*/) {
    SetSolid(false);
    _particle->SetActive(true);
    if (_isHit) return;
    Invoke(PassThroughSeconds, [this] {
        // After one bullet the count is 1, so the hostage turns solid again and can be struck once
        // more. A launch within the half second sets _isHit and keeps it open.
        if (_hitCount <= 1 && !_isHit) SetSolid(true);
    });
}

void HostageFacade::DelayHit(float delay, Vec2 /*velocity*/) {
    Invoke(delay, [this] { Launch(); });
}

void HostageFacade::Launch() {
    // A delayed hit and a collision can both arrive here, and the first one wins.
    if (_isHit) return;
    _isHit = true;
    SetSolid(false);
    ShowMonster(true);
    _hostageService->KillHostage();
}

void HostageFacade::SetPosition(float x, float y) const { Object().SetPosition({x, y}); }

void HostageFacade::PlayIdleAnimation() {
    // Once the monster has taken over, the pet is inactive and the animation requests are dropped.
    if (_pet->IsActive()) _pet->PlayIdle();
}

void HostageFacade::PlayFearAnimation() {
    if (_pet->IsActive()) _pet->PlayFear();
}

void HostageFacade::PlayWinAnimation() const {
    if (_pet->IsActive()) _pet->PlayLevelCompleted();
}

void HostageFacade::PlayLoseAnimation() const {
    if (_pet->IsActive()) _pet->PlayLevelFailed();
}

void HostageFacade::OnCollisionEnter(const Collision& collision) {
    if (_isHit) return;
    if (collision.OtherObject.GetComponent<Bullet>()) {
        _hitCount <= 0 ? ShowMonster(false) : Launch();
        ++_hitCount;
    } else {
        Launch();
    }
    // The first bullet is reported as a kill too, although _isHit is still false and the monster
    // can yet be launched.
    _hostageService->KillHostage();
}

void HostageFacade::ShowMonster(bool asRagdoll) {
    // Already standing there, it only has to fall.
    if (!_pet->IsActive()) {
        // The monster may still be hidden at this moment; the waiting SpawnMonster then shows it
        // already as a ragdoll.
        if (asRagdoll) _monster->ActivateRagdoll();
        return;
    }
    _pet->Deactivate();
    _particle->SetActive(true);
    StartCoroutine(SpawnMonster(asRagdoll));
}

Routine HostageFacade::SpawnMonster(bool asRagdoll) {
    _monster->Activate();
    // The monster is active but unseen for the whole delay, so a ragdoll has begun to fall before
    // Show.
    _monster->Hide();
    if (asRagdoll) _monster->ActivateRagdoll();
    co_await Seconds(_monsterSpawnDelay);
    _monster->Show();
}

void HostageFacade::SetSolid(bool isSolid) const {
    _collider2D->SetEnabled(isSolid);
    Object().SetLayer(Physics().Layer(isSolid ? "Default" : "Layer 2"));
}

}  // namespace tarvelo::pellix
