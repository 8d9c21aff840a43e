/*
 * Moves the run along as the player enters areas on the path. TriggersHandler leaves only the
 * first parkour trigger enabled; when a living player enters it, the trigger applies its changes,
 * disables itself and raises Entered, and the handler then enables the next. Triggers react only
 * after Construct has given them their collaborators. FinishTrigger stands outside that chain and
 * reports the win after a delay.
 */
#include "modes/velkin/levels/triggers.h"

#include "engine/animation/tweens.h"
#include "engine/content/fields.h"
#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "modes/velkin/levels/level_state.h"
#include "modes/velkin/player/foot_steps_particle_handler.h"
#include "modes/velkin/player/player_character_presenter.h"
#include "modes/velkin/scene/cameras_handler.h"
#include "modes/velkin/weapons/player_weapon.h"

namespace tarvelo::velkin {

using namespace engine;

namespace {

// Null both for objects that are not the player and for a dead player, so callers need one test.
Ref<PlayerCharacterPresenter> LivingPlayer(Collider& other) {
    const Ref<PlayerCharacterPresenter> player = other.Object().GetComponent<PlayerCharacterPresenter>();
    return player && player->IsAlive() ? player : nullptr;
}

}  // namespace

void InteractionTrigger::Describe(Fields& fields) {
    fields.Required("collider", _collider);
    fields.Optional("triggerType", _triggerType);
}

void InteractionTrigger::Construct() const { _collider->SetTrigger(true); }

void ParcourTrigger::Describe(Fields& fields) {
    InteractionTrigger::Describe(fields);
    fields.Optional("loop", _loop);
    fields.Optional("animationName", _animationName);
    fields.Optional("animationTimeScale", _animationTimeScale);
    fields.Optional("animationChangeScaleDelay", _animationChangeScaleDelay);
    fields.Optional("movementSpeed", _movementSpeed);
    fields.Optional("needFlip", _needFlip);
    fields.Optional("direction", _direction);
    fields.Optional("timeScale", _timeScale);
    fields.Optional("needShootState", _needShootState);
    fields.Optional("needDustParticle", _needDustParticle);
    fields.Optional("needReload", _needReload);
}

void ParcourTrigger::Construct(Ref<IStateChanger> stateChanger, Ref<ICurrentState> currentState,
                               IBulletClipFiller& bulletClipFiller, IParticleStarter& particleStarter, int index) {
    _stateChanger = stateChanger;
    _currentState = currentState;
    _bulletClipFiller = &bulletClipFiller;
    _particleStarter = &particleStarter;
    _index = index;
    InteractionTrigger::Construct();
}

void ParcourTrigger::Enable() const { _collider->SetEnabled(true); }
void ParcourTrigger::Disable() const { _collider->SetEnabled(false); }

void ParcourTrigger::ChangeGameTimeScale(float timeScale) {
    Time().SetScale(timeScale);
    _currentGameTimeScale = timeScale;
}

void ParcourTrigger::OnTriggerEnter(engine::Collider& other) {
    // Construct sets the state changer together with the other collaborators, so this one test
    // stands for them all. The collider test keeps a trigger that is out of turn or already used
    // from acting.
    if (!_stateChanger || !_collider->IsEnabled()) return;
    const Ref<PlayerCharacterPresenter> player = LivingPlayer(other);
    if (!player) return;

    if (_needReload) _bulletClipFiller->Refill();
    switch (_triggerType) {
        case TriggerType::Start:
            // Skipped when already shooting: another ChangeState would fade the panels out and
            // back in, and this refill would come in the middle of the sequence.
            if (_needShootState && _currentState->CurrentState() != LevelState::Shoot) {
                _stateChanger->ChangeState(LevelState::Shoot);
                _bulletClipFiller->Refill();
            }
            ActivateBehaviour(*player);
            break;
        case TriggerType::End:
            _stateChanger->ChangeState(LevelState::Running);
            ChangeGameTimeScale(DefaultTimeScale);
            StartCoroutine(ChangeAnimationTimeScale(0, player.Get()));
            _bulletClipFiller->Refill();
            player->CharacterAnimator().PlayReload();
            break;
        case TriggerType::Parasite:
            _stateChanger->ChangeState(LevelState::Running);
            ActivateBehaviour(*player);
            break;
        // These types change nothing in this switch, but the steps below still run, so the next
        // trigger is unlocked all the same.
        case TriggerType::Finish:
        case TriggerType::Shoot:
            break;
    }

    if (_needFlip) player->Flipper().Flip(_direction);
    // Disabled before Entered is raised, so a second entry is turned away by the test at the top.
    Disable();
    Entered(_index);
    if (_needDustParticle) _particleStarter->PlayAvaliableParticle();
}

void ParcourTrigger::ActivateBehaviour(PlayerCharacterPresenter& player) {
    // Must come before the coroutine, whose wait is the delay times this scale: a delay of 1 at
    // scale 0.5 gives 0.5 real seconds.
    ChangeGameTimeScale(_timeScale);
    player.PlayerMovement().ChangeSpeed(_movementSpeed);
    StartCoroutine(ChangeAnimationTimeScale(_animationChangeScaleDelay, &player));
    player.CharacterAnimator().PlayAnimationByName(_animationName, _loop);
}

Routine ParcourTrigger::ChangeAnimationTimeScale(float delay, PlayerCharacterPresenter* player) {
    const Ref<PlayerCharacterPresenter> runner = player;
    co_await RealSeconds(delay * _currentGameTimeScale);
    // The player may have gone during the wait, hence the Ref taken at the start and tested here.
    if (runner) runner->CharacterAnimator().ChangeAnimationTimeScale(_animationTimeScale);
}

void FinishTrigger::Describe(Fields& fields) {
    InteractionTrigger::Describe(fields);
    fields.Optional("finishDelay", _finishDelay);
}

void FinishTrigger::Construct(Ref<IPlayerCameraHandler> cameraHandler, Ref<IStateChanger> stateChanger) {
    _cameraHandler = cameraHandler;
    _stateChanger = stateChanger;
    InteractionTrigger::Construct();
}

void FinishTrigger::OnTriggerEnter(engine::Collider& other) {
    // Only a living runner, and only once: a body that falls in, or a second pass, wins nothing.
    if (_isReached || !_stateChanger || !LivingPlayer(other)) return;
    _isReached = true;
    _cameraHandler->DisconnectPlayerCamera();
    // On the real clock the delay keeps its length even if the level is still in slow motion.
    Tweens().DelayedCall(_finishDelay, [this] { _stateChanger->ChangeState(LevelState::Win); }).OnClock(TimeBase::Real);
}

TriggersHandler::TriggersHandler(std::vector<Ref<ParcourTrigger>> parcourTriggers)
    : _parcourTriggers(std::move(parcourTriggers)) {
    for (std::size_t i = 0; i < _parcourTriggers.size(); ++i) {
        _parcourTriggers[i]->Entered.Subscribe(this, &TriggersHandler::OnEntered);
        // With three triggers, number 0 stays enabled while 1 and 2 wait. Constructing a trigger
        // later does not enable its collider, so this holds.
        if (i > 0) _parcourTriggers[i]->Disable();
    }
}

void TriggersHandler::OnEntered(int index) {
    // A negative index becomes a huge one and fails the range test below. After the last trigger
    // there is nothing to enable.
    const auto at = static_cast<std::size_t>(index);
    if (at >= _parcourTriggers.size()) return;
    _parcourTriggers[at]->Entered.Unsubscribe(this, &TriggersHandler::OnEntered);
    if (at + 1 < _parcourTriggers.size()) _parcourTriggers[at + 1]->Enable();
}

}  // namespace tarvelo::velkin
