#include "modes/pellix/hostages/hostage_facade.h"

#include <utility>

#include "engine/content/fields.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics_world.h"
#include "modes/pellix/hostages/hostage_monster.h"
#include "modes/pellix/hostages/hostage_pet.h"
#include "modes/pellix/sound/pellix_audio.h"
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

void HostageFacade::Construct(PellixAudioService& audio, float monsterSpawnDelay) {
    _monsterSpawnDelay = monsterSpawnDelay;
    _pet->Construct(audio);
    _pet->PlayIdle();
}

void HostageFacade::GetHit(Vec2 /*velocity*/) {
    SetSolid(false);
    Invoke(PassThroughSeconds, [this] { SetSolid(!_isHit); });
}

void HostageFacade::DelayHit(float delay, Vec2 /*velocity*/) {
    Invoke(delay, [this] { Launch(); });
}

void HostageFacade::Launch() {
    if (std::exchange(_isHit, true)) return;
    SetSolid(false);
    ShowStruckForm();
    _monster->ActivateRagdoll();
}

void HostageFacade::PlayIdleAnimation() { _pet->PlayIdle(); }

void HostageFacade::PlayFearAnimation() { _pet->PlayFear(); }

void HostageFacade::PlayWinAnimation() const { _pet->PlayLevelCompleted(); }

void HostageFacade::PlayLoseAnimation() const { _pet->PlayLevelFailed(); }

void HostageFacade::OnCollisionEnter(const Collision& collision) {
    if (_isHit) return;
    const bool isFirstBullet = collision.OtherObject.GetComponent<Bullet>() && ++_hitCount == 1;
    isFirstBullet ? ShowStruckForm() : Launch();
}

void HostageFacade::ShowStruckForm() {
    if (!_pet->Object().IsActive()) return;
    _pet->Object().SetActive(false);
    _particle->SetActive(true);
    _monster->Appear(_monsterSpawnDelay);
    Struck();
}

void HostageFacade::SetSolid(bool isSolid) const {
    _collider2D->SetEnabled(isSolid);
    Object().SetLayer(Physics().Layer(isSolid ? "Default" : "Layer 2"));
}

}  // namespace tarvelo::pellix
