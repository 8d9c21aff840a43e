/*
 * Runs an enemy from aiming to death. While it lives, each fixed step looks for the runner, turns
 * the flipper and places the aim bones; separately, the runner's passes through the shoot triggers
 * fire the weapon, with one trigger live at a time in list order. Hits go through GetHit to
 * OnGetHit, where a boss loses one health and a common enemy dies.
 * EnemyCharacterPresenter::Construct must come before the first step or hit, since it joins the
 * parts by pointers and callbacks.
 */
#include "modes/velkin/enemies/enemy_character_presenter.h"

#include "engine/animation/skeleton/animator.h"
#include "engine/animation/tweens.h"
#include "engine/content/fields.h"
#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "modes/velkin/hud/bullet_clip_view.h"
#include "modes/velkin/player/player_character_presenter.h"
#include "modes/velkin/weapons/enemy_weapons.h"
#include "shell/effects/blink_handler.h"

namespace tarvelo::velkin {

using namespace engine;

namespace {

constexpr float DeathParticleDelay = 1;  // seconds of game time
constexpr float ShootDelaySeconds = 0.5F;

}  // namespace

void AimSystem::Describe(Fields& fields) {
    fields.Required("lookBoneName", _lookBoneName);
    fields.Required("crosshairBoneName", _crosshairBoneName);
    fields.Optional("offset", _offset);
}

void AimSystem::Construct(Ref<Animator> skeletonAnimation) {
    _skeletonAnimation = skeletonAnimation;
    _lookBone = skeletonAnimation->FindBone(_lookBoneName);
    _crosshairBone = skeletonAnimation->FindBone(_crosshairBoneName);
    if (_crosshairBone) _crosshairDefault = _crosshairBone->LocalPosition();
    if (_lookBone) _lookDefault = _lookBone->LocalPosition();
}

void AimSystem::CalculatePoint(Vec2 aimPoint) const {
    // Both bones get the same point, local to the animator's object. If the target is at (3, 2) in
    // that space and _offset is (0, 1), they move to (3, 3); a null bone is skipped.
    const Vec2 local = _skeletonAnimation->Object().ToLocal(aimPoint) + _offset;
    if (_lookBone) _lookBone->SetLocalPosition(local);
    if (_crosshairBone) _crosshairBone->SetLocalPosition(local);
}

void AimSystem::Reset() const { CalculatePoint(_skeletonAnimation->Object().ToWorld(_crosshairDefault)); }

void AimSystem::ResetLocal() const {
    if (_lookBone) _lookBone->SetLocalPosition(_crosshairDefault + _offset);
    if (_crosshairBone) _crosshairBone->SetLocalPosition(_crosshairDefault + _offset);
}

void EnemyTargetDetector::Describe(Fields& fields) {
    fields.Required("targetLayerMask", _targetLayerMask);
    fields.Optional("range", _range);
    fields.Required("detectorTransform", _detectorTransform);
}

void EnemyTargetDetector::Construct(IFlipper& flipper, AimSystem& aimSystem) {
    _flipper = &flipper;
    _aimSystem = &aimSystem;
}

void EnemyTargetDetector::Find() {
    // The overlap query runs only until a runner is found; after that the stored target is
    // followed with no range check, so he stays the target beyond _range.
    if (!_targetTransform) {
        const auto found = Physics().OverlapCircle(_detectorTransform->Position(), _range, _targetLayerMask);
        if (found.empty()) return;
        const Ref<PlayerCharacterPresenter> player = found.front()->Object().GetComponent<PlayerCharacterPresenter>();
        if (!player) return;
        _targetTransform = player->TargetPoint();
        _aimSystem->SetTarget(_targetTransform);
    }
    const Vec2 target = _targetTransform->Position();
    _flipper->Flip(target - _detectorTransform->Position());
    _aimSystem->CalculatePoint(target);
}

void ShootTrigger::Describe(Fields& fields) {
    InteractionTrigger::Describe(fields);
    fields.Optional("triggerOrder", TriggerOrder);
}

void ShootTrigger::Construct(std::function<void(int)> onEnterCallback, int index, Ref<EnemyWeapon> weapon) {
    OnEnterCallback = std::move(onEnterCallback);
    _index = index;
    _weapon = weapon;
    InteractionTrigger::Construct();
    Disable();
}

void ShootTrigger::Enable() const { _collider->SetEnabled(true); }
void ShootTrigger::Disable() const { _collider->SetEnabled(false); }

void ShootTrigger::Move(Ref<GameObject> point) {
    Object().SetParent(point);
    Object().SetPosition(point->Position());
}

void ShootTrigger::OnTriggerEnter(engine::Collider& other) {
    if (!OnEnterCallback || !_collider->IsEnabled()) return;
    if (!other.Object().GetComponent<PlayerCharacterPresenter>()) return;
    // Dead or alive, every pass counts; only the one that finds the count at 1 acts.
    if (_passCount-- != 1) return;
    // With a count of 3, two passes lower it to 1 and the third gets here. The callback runs even
    // when the weapon cannot shoot, so a withheld shot still hands over to the next trigger.
    if (_weapon && _weapon->CanShoot) _weapon->Shoot();
    OnEnterCallback(_index);
}

void ParasiteTrigger::Construct(std::function<void()> onParasiteGet) {
    _onParasiteGet = std::move(onParasiteGet);
    InteractionTrigger::Construct();
}

void ParasiteTrigger::OnTriggerEnter(engine::Collider& other) {
    if (!_collider->IsEnabled()) return;
    const Ref<PlayerCharacterPresenter> player = other.Object().GetComponent<PlayerCharacterPresenter>();
    // A corpse that slides in picks up nothing.
    if (!player || !player->IsAlive()) return;
    player->PlayerMovement().OnGetParasite(_onParasiteGet);
    _collider->SetEnabled(false);
}

void ShootTriggersHandler::Describe(Fields& fields) {
    fields.Required("triggers", _triggers);
    fields.Optional("parsiteTrigger", _parsiteTrigger);
}

void ShootTriggersHandler::Construct(Ref<EnemyWeapon> weapon, std::function<void()> onParasiteGet) {
    for (std::size_t i = 0; i < _triggers.size(); ++i) {
        // The callback captures this handler, so the handler must stay at the same address for as
        // long as the triggers can call it. The index is the place in _triggers, which sets the
        // firing sequence independently of TriggerOrder.
        _triggers[i]->Construct([this](int index) { OnEnter(index); }, static_cast<int>(i), weapon);
    }
    if (!_triggers.empty()) _triggers.front()->Enable();
    if (_parsiteTrigger) _parsiteTrigger->Construct(std::move(onParasiteGet));
}

void ShootTriggersHandler::OnEnter(int index) const {
    const auto at = static_cast<std::size_t>(index);
    _triggers[at]->Disable();
    // With three triggers, index 0 turns on 1 and index 1 turns on 2; after index 2 none is left
    // on, so the triggers cause no more shots.
    if (at + 1 < _triggers.size()) _triggers[at + 1]->Enable();
}

// _parsiteTrigger is left alone, so the boss's death does not by itself stop the parasite from
// being picked up.
void ShootTriggersHandler::DisableAllTriggers() const {
    for (const Ref<ShootTrigger>& trigger : _triggers) {
        if (trigger) trigger->Disable();
    }
}

void EnemyCharacterPresenter::Describe(Fields& fields) {
    fields.Required("collider", _collider);
    fields.Required("skeletonAnimation", _skeletonAnimation);
    fields.Optional("characterAnimator", _characterAnimator);
    fields.Required("enemyBlinkHandler", _enemyBlinkHandler);
    fields.Required("deathParticle", _deathParticle);
    fields.Required("enemyTargetDetector", _enemyTargetDetector);
    fields.Required("aimSystem", _aimSystem);
    fields.Optional("flipper", _flipper);
    fields.Required("triggersHandler", _triggersHandler);
    fields.Optional("weapon", _weapon);
    fields.Optional("laserBone", _laserBone);
    fields.Optional("maxHealth", _maxHealth);
    fields.Optional("flySpeed", _flySpeed);
    fields.Optional("enemyType", _enemyType);
}

void EnemyCharacterPresenter::Construct(Ref<IBar> bar, Ref<GameObject> flyAwayPoint) {
    // Health is filled only along with a bar. Without one it stays 0, and OnGetHit treats the
    // first hit as fatal whatever the type.
    if (bar) {
        _bar = bar;
        _currentHelth = _maxHealth;
        _bar->OnValueChanged(_maxHealth, _maxHealth);
    }
    _flyAwayPoint = flyAwayPoint;
    ConstructWeapon();
    _flipper.Construct(Rigidbody());
    // Comes after ConstructWeapon because the triggers are handed the weapon, and the first of
    // them is enabled right here.
    _triggersHandler.Construct(_weapon, [this] { _characterAnimator.AllowContinuation(); });
    _aimSystem.Construct(_skeletonAnimation);
    ConstructAnimator();
    _enemyTargetDetector.Construct(_flipper, _aimSystem);
}

void EnemyCharacterPresenter::ConstructWeapon() {
    const auto onShot = [this] { OnShot(); };
    // The weapon's kind decides its arguments: only a toilet takes the laser bone. A weapon of
    // another kind gets no Construct call from here.
    if (const Ref<ToiletWeapon> toilet = _weapon.As<ToiletWeapon>()) {
        toilet->Construct(_skeletonAnimation, _laserBone, onShot);
    } else if (const Ref<SpeakerManWeapon> speaker = _weapon.As<SpeakerManWeapon>()) {
        speaker->Construct(_skeletonAnimation, onShot);
    }
}

void EnemyCharacterPresenter::ConstructAnimator() {
    _characterAnimator.Construct({.SkeletonAnimation = _skeletonAnimation, .Coroutine = this}, [this] { Move(); });
}

void EnemyCharacterPresenter::OnFixedUpdate() {
    if (!_skeletonAnimation) return;
    if (_isAlive) {
        _enemyTargetDetector.Find();
    } else {
        _aimSystem.ResetLocal();
    }
}

void EnemyCharacterPresenter::GetHit(Vec2 /*velocity*/) {
    if (!_isAlive) return;
    OnGetHit();
}

void EnemyCharacterPresenter::DelayHit(float delay, Vec2 velocity) { StartCoroutine(HitAfter(delay, velocity)); }

void EnemyCharacterPresenter::OnGetHit() {
    _enemyType == EnemyType::Boss ? _enemyBlinkHandler->Blink() : _enemyBlinkHandler->TryOnceBlink();
    // With _maxHealth 5, the first four hits leave 4, 3, 2 and 1 and play the hit clip; the fifth
    // sends 0 to the bar and goes on to OnDie. A fractional maximum of 1.5 goes to 0.5, then to
    // -0.5, which is set to 0.
    if (_enemyType == EnemyType::Boss && _currentHelth > 0) {
        _currentHelth -= 1;
        if (_bar) _bar->OnValueChanged(_currentHelth, _maxHealth);
        if (_currentHelth > 0) {
            if (_weapon) _weapon->DisableShoot([this] { OnCanShootCallback(); });
            _characterAnimator.PlayHit();
            return;
        }
        _currentHelth = 0;
    }
    OnDie();
}

void EnemyCharacterPresenter::OnCanShootCallback() {
    // A callback that arrives after a later hit has killed the boss is dropped, so the run clip
    // does not replace the death sequence.
    if (!_isAlive) return;
    _characterAnimator.PlayRun();
}

void EnemyCharacterPresenter::OnShot() { _characterAnimator.PlayShoot(); }

void EnemyCharacterPresenter::PlayOnDieAnimation() {
    if (_enemyType == EnemyType::Boss) {
        _characterAnimator.PlayFinishAnimationsSequence(_flipper);
    } else {
        _characterAnimator.PlayDeath();
    }
}

void EnemyCharacterPresenter::OnDie() {
    // Cleared first, so that hits, a delayed shot or a weapon callback arriving later do nothing.
    _isAlive = false;
    PlayOnDieAnimation();
    _collider->SetEnabled(false);
    if (_weapon) _weapon->SetCanShoot(false);
    _triggersHandler.DisableAllTriggers();
    Tweens().DelayedCall(DeathParticleDelay, [this] { _deathParticle->Play(); });
}

void EnemyCharacterPresenter::Move() {
    if (_flyAwayPoint) Tweens().Move(Object(), _flyAwayPoint->Position(), _flySpeed);
}

void EnemyCharacterPresenter::Shoot() { StartCoroutine(ShootDelay()); }

Routine EnemyCharacterPresenter::ShootDelay() {
    // The wait is divided by the time scale: at 0.5 it asks for 1 second. The 1e-3 floor keeps a
    // stopped clock from dividing by zero and caps the wait at 500.
    co_await Seconds(ShootDelaySeconds / std::max(Time().Scale(), 1e-3F));
    if (_isAlive && _weapon && _weapon->CanShoot) {
        _characterAnimator.PlayShoot();
        _weapon->Shoot();
    }
}

}  // namespace tarvelo::velkin
