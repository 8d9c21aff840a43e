/*
 * Plays a reward scene in which a key falls, the player collects it and opens a cage with it.
 * GrimholdEventRewardPresenter wires the parts and hides them; ShowReward then shows the cage and,
 * after a delay, drops the key. The key and the cage don't know each other: one calls Collect on
 * the player's key keeper, the other asks a keeper for HasKey. The release reports the event as
 * done and finally shows the event window, if there is one.
 */
#include "services/unlocks/grimhold_event_reward.h"

#include "engine/animation/skeleton/animator.h"
#include "engine/animation/tweens.h"
#include "engine/content/fields.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "services/unlocks/event_reward_handler.h"
#include "shell/boot/composite_master.h"
#include "shell/progress/grimhold_types.h"
#include "shell/toolkit/typed_entity.h"

namespace tarvelo::services {

using namespace engine;

namespace {

/// The key keeper that the collider's body belongs to, if it is a player.
shell::IKeyKeeper* KeyKeeperOf(const Collider& other) {
    // Searches the parents, so a collider on a child object still leads to its player.
    const auto player = other.Object().GetComponentInParent<shell::typed::Entity<shell::PlayerType>>();
    // A player that keeps no keys gives null as well, so callers treat it like any other body.
    return player ? dynamic_cast<shell::IKeyKeeper*>(player.Get()) : nullptr;
}

}  // namespace

void CageAnimator::Describe(Fields& fields) {
    fields.Optional("openAnimationName", _openAnimationName);
    fields.Optional("danceAnimationName", _danceAnimationName);
    fields.Optional("trackIndex", _trackIndex);
}

void CageAnimator::StartAnimation(const std::string& name, bool loop, float mix) {
    // Does nothing until SetSkeleton has supplied a skeleton.
    if (_skeletonAnimation) _skeletonAnimation->Play(name, {.Track = _trackIndex, .Loop = loop, .Fade = mix});
}

void CagedManPresenter::Describe(Fields& fields) {
    fields.Required("openTrigger", _openTrigger);
    fields.Optional("animator", _animator);
    fields.Required("skeletonAnimation", _skeletonAnimation);
}

void CagedManPresenter::Construct(shell::CompositeMaster& compositeMaster, shell::IHintDisabler* hintDisabler,
                                  std::function<void()> onReleased) {
    _compositeMaster = &compositeMaster;
    _hintDisabler = hintDisabler;
    _onReleased = std::move(onReleased);
    _animator.SetSkeleton(*_skeletonAnimation);
}

void CagedManPresenter::OnTriggerEnter(Collider& other) {
    // Once: a second touch while it opens starts nothing.
    if (_released || _isOpening) return;
    const shell::IKeyKeeper* keeper = KeyKeeperOf(other);
    // A touch without the key leaves the state unchanged, so the player can come back with it.
    if (keeper == nullptr || !keeper->HasKey()) return;
    if (_hintDisabler != nullptr) _hintDisabler->DisableHint();
    // Set before the coroutine starts, because _released turns true only after the opening
    // animation. Neither flag is cleared here, so the cage opens once.
    _isOpening = true;
    StartCoroutine(Release());
}

Routine CagedManPresenter::Release() {
    _animator.PlayOpen();
    co_await RealSeconds(TimeBetweenAnimations);
    _animator.PlayDance();
    // Reported before the last wait, so the unlocks don't depend on the rest of the scene being
    // played out.
    if (_compositeMaster != nullptr) _compositeMaster->EventRewardHandler().OnEventDone(shell::EventName::FreeROZov);
    _released = true;
    co_await RealSeconds(ActionDelay);
    if (_onReleased) _onReleased();
}

void KeyPresenter::Describe(Fields& fields) {
    fields.Required("collider", _collider);
    fields.Optional("positionOffset", _positionOffset);
    fields.Optional("duration", _duration);
}

void KeyPresenter::Construct(Ref<GameObject> finishPoint) { _finishPoint = std::move(finishPoint); }

void KeyPresenter::Fall() {
    // The key was hidden during setup, and its trigger ignores touches until it is active.
    Object().SetActive(true);
    // Only the height changes. Without a finish point the key simply appears where it is.
    if (_finishPoint) Tweens().MoveY(Object(), _finishPoint->Position().Y, _duration);
}

void KeyPresenter::OnTriggerEnter(Collider& other) {
    shell::IKeyKeeper* keeper = KeyKeeperOf(other);
    if (keeper == nullptr || !Object().IsActive()) return;
    _keyKeeper = keeper;
    // Can't come back empty, since KeyKeeperOf has just found the same player.
    _playerTransform = other.Object().GetComponentInParent<shell::typed::Entity<shell::PlayerType>>()->Object();
    // Switched off before the tweens start, so the key isn't collected again while it shrinks.
    _collider->SetEnabled(false);
    Object().SetParent(_playerTransform);
    Tweens().Scale(Object(), 0, _duration);
    // The target is worked out once, at the touch: a player at height 2 and an offset of 1 give
    // height 3.
    Tweens().Move(Object(), _playerTransform->Position() + _positionOffset, _duration);
    // The keeper is told at once, not when the tweens end.
    _keyKeeper->Collect();
}

void GrimholdEventRewardHandler::Construct(shell::ICoroutine& coroutine, KeyPresenter& keyPresenter,
                                           CagedManPresenter& cagedManPresenter,
                                           shell::IEventWindowDisplay* eventWindowDisplay) {
    _coroutine = &coroutine;
    _keyPresenter = keyPresenter;
    _cagedManPresenter = cagedManPresenter;
    _eventWindowDisplay = eventWindowDisplay;
}

void GrimholdEventRewardHandler::ShowReward() {
    // In the default mode Construct is never called on this handler, so this return also keeps the
    // unset _coroutine from being used.
    if (!_cagedManPresenter) return;
    _cagedManPresenter->Object().SetActive(true);
    _coroutine->StartCoroutine(DropTheKey());
}

Routine GrimholdEventRewardHandler::DropTheKey() {
    co_await RealSeconds(Seconds);
    // Checked after the wait, at the moment the key is needed.
    if (_keyPresenter) _keyPresenter->Fall();
}

void GrimholdEventRewardHandler::OnReleased() {
    if (_eventWindowDisplay != nullptr) _eventWindowDisplay->ShowEventWindow();
}

void GrimholdEventRewardPresenter::Describe(Fields& fields) {
    fields.Required("cagedManPresenter", _cagedManPresenter);
    fields.Required("keyPresenter", _keyPresenter);
    fields.Required("finishPoint", _finishPoint);
}

void GrimholdEventRewardPresenter::Construct(shell::CompositeMaster& compositeMaster,
                                             shell::IHintDisabler* hintDisabler,
                                             shell::IEventWindowDisplay* eventWindowDisplay) {
    // The default mode has no reward to show: the parts and this object are hidden and nothing is
    // wired, so a later ShowReward does nothing.
    if (compositeMaster.GameMode() == shell::GameMode::Default) {
        _cagedManPresenter->Object().SetActive(false);
        _keyPresenter->Object().SetActive(false);
        Object().SetActive(false);
        return;
    }
    // The handler starts its coroutine on this component, so this object stays active while the
    // key and the cage are hidden.
    _eventRewardHandler.Construct(*this, *_keyPresenter, *_cagedManPresenter, eventWindowDisplay);
    _keyPresenter->Construct(_finishPoint);
    _keyPresenter->Object().SetActive(false);
    // The callback holds a plain pointer to this presenter, which must therefore live until the
    // release has finished.
    _cagedManPresenter->Construct(compositeMaster, hintDisabler, [this] { _eventRewardHandler.OnReleased(); });
    // Hidden only until ShowReward, which turns the cage on; the key waits longer, until Fall.
    _cagedManPresenter->Object().SetActive(false);
}

}  // namespace tarvelo::services
