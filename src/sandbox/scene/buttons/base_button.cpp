/*
 * Joins a UI button to a click sound and to events that others subscribe to. Construct supplies
 * the audio system and records the resting scale, Init hooks up the click, and each click plays
 * the sound before OnClick goes out.
 */
#include "sandbox/scene/buttons/base_button.h"

#include "engine/animation/tweens.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "sandbox/core/look_ups.h"

namespace tarvelo::sandbox {

using namespace engine;

void BaseButton::ConstructAll(const GameObject& top, AudioSystem& audioSystem) {
    for (const auto& button : top.GetComponentsInChildren<BaseButton>(Inactive::Include))
        button->Construct(audioSystem);
}

void BaseButton::Describe(Fields& fields) { _sound.Describe(fields); }

void BaseButton::Construct(AudioSystem& audioSystem) {
    _sound.Construct(audioSystem);
    // EnableButton grows to this scale, so it must be read while the button has its full size.
    _defaultScale = Object().LocalScale();
}

// OnClickButton is virtual, so this subscription reaches a derived button's override.
void BaseButton::Init() { UiButton().Clicked.Subscribe(this, &BaseButton::OnClickButton); }

void BaseButton::OnClickButton() {
    _sound.Play();
    OnClick();
}

bool BaseButton::IsInteractable() const { return UiButton().IsInteractable(); }

void BaseButton::SetInteractable(bool isInteractable) { UiButton().SetInteractable(isInteractable); }

Button& BaseButton::UiButton() const { return *GameplaySugar::Get<Button>(Object(), GameplaySugar::CanBeNull::No); }

void BaseButton::ScaleBetween(Vec2 from, Vec2 to) {
    Object().SetLocalScale(from);
    Tweens().Scale(Object(), to, ScaleDuration);
}

}  // namespace tarvelo::sandbox
