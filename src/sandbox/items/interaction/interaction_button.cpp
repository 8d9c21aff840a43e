/*
 * Drives the scale and the active state of a button's object. Show and Hide set the flag that
 * gates the click handler subscribed in Init, and both stop the running tweens before they start
 * their own. The end of the pop-in starts the endless pulse, and the end of the shrink switches
 * the object off.
 */
#include "sandbox/items/interaction/interaction_button.h"

#include "engine/animation/tweens.h"
#include "engine/core/game_object.h"
#include "sandbox/scene/buttons/base_button.h"

namespace tarvelo::sandbox {

using namespace engine;

void InteractionButton::OnStart() {
    if (!_baseButton) Init();
}

void InteractionButton::Init() {
    _originScale = Object().LocalScale();
    _baseButton = Object().GetComponent<BaseButton>();
    _baseButton->OnClick.Subscribe(this, [this] {
        if (_able) OnClick();
    });
    Object().SetActive(false);
}

void InteractionButton::Show() {
    // It may be offered before its first frame.
    if (!_baseButton) Init();

    _able = true;
    StopAnimations();
    Object().SetActive(true);
    Object().SetLocalScale({});
    _showTween = Tweens().Scale(Object(), _originScale, _animationDuration).Eased(Ease::OutBack).OnComplete([this] {
        ScaleAnimation();
    });
}

void InteractionButton::Hide() {
    // A repeated call returns here, so it can't restart a shrink that is already under way.
    if (!std::exchange(_able, false)) return;

    StopAnimations();
    _hideTween = Tweens().Scale(Object(), 0, _animationDuration).Eased(Ease::InOutSine).OnComplete([this] {
        Object().SetActive(false);
    });
}

void InteractionButton::ScaleAnimation() {
    _scaleAnimation = Tweens()
                          .Scale(Object(), _originScale * _scaleAnimationDelta, _scaleAnimationDuration)
                          .Loop(LoopType::BackAndForth);
}

void InteractionButton::StopAnimations() {
    for (const Ref<Tween>& tween : {_showTween, _hideTween, _scaleAnimation}) Tweens().Kill(tween);
}

}  // namespace tarvelo::sandbox
