/*
 * Pops a visual in and out by scaling it, with one shared tween handle so that a new move kills
 * the one before it.
 */
#include "sandbox/scene/buttons/scaled_button.h"

#include "engine/animation/tweens.h"
#include "engine/content/fields.h"

namespace tarvelo::sandbox {

using namespace engine;

void ScaledButton::Describe(Fields& fields) {
    BaseButton::Describe(fields);
    fields.Required("visual", _visual);
}

void ScaledButton::Show() {
    if (_block) return;
    _visual->SetActive(true);
    _visual->SetLocalScale({});
    Tweens().Kill(_tween);
    _tween = Tweens().Scale(_visual, 1, ScaleDuration).Eased(Ease::OutBack).OnClock(TimeBase::Real);
}

void ScaledButton::Hide() {
    if (_block) return;
    Tweens().Kill(_tween);
    _tween = Tweens().Scale(_visual, 0, ScaleDuration).Eased(Ease::InOutSine).OnClock(TimeBase::Real);
    // The visual stays active until it has shrunk to zero, and only then is switched off.
    _tween->OnComplete([this] { DisableVisual(); });
}

void ScaledButton::DisableVisual() { _visual->SetActive(false); }

}  // namespace tarvelo::sandbox
