/*
 * Shows, hides and scrolls the beam. Construct hides it and starts Stream, which keeps scrolling
 * for good, whether the line is visible or not.
 */
#include "modes/pellix/weapons/gravity/line_rendere_animator.h"

#include "engine/animation/tween.h"
#include "engine/animation/tweens.h"
#include "engine/content/fields.h"
#include "engine/core/game_object.h"
#include "engine/particles/line_renderer.h"
#include "shell/toolkit/coroutine_host.h"

namespace tarvelo::pellix {

using namespace engine;

namespace {

constexpr float FadeInSeconds = 0.5F;

}  // namespace

void LineRendereAnimator::Describe(Fields& fields) {
    fields.Required("lineRenderer", _lineRenderer);
    fields.Optional("offsetSpeed", _offsetSpeed);
}

void LineRendereAnimator::Construct(shell::ICoroutine& coroutine) {
    Disable();
    coroutine.StartCoroutine(Stream());
}

bool LineRendereAnimator::Enabled() const { return _lineRenderer->IsEnabled(); }

void LineRendereAnimator::Enable() {
    _lineRenderer->SetEnabled(true);
    _tween = Tweens(this).Fade(_lineRenderer, 1, FadeInSeconds);
}

void LineRendereAnimator::Disable() {
    // A fade still running would raise the alpha again after it is set to 0, which is also where
    // the next fade starts.
    Tweens(this).Kill(_tween);
    _lineRenderer->SetAlpha(0);
    _lineRenderer->SetEnabled(false);
}

void LineRendereAnimator::SetPoints(Vec2 end) const {
    _lineRenderer->Points = {_lineRenderer->Object().Position(), end};
}

Routine LineRendereAnimator::Stream() {
    while (true) {
        co_await NextFixedStep();
        // Wrapping keeps the scroll below 1: from 0.95, a step of 0.1 leads to 0.05 and not 1.05.
        _lineRenderer->SetScroll(Repeat(_lineRenderer->Scroll() + _offsetSpeed, 1));
    }
}

}  // namespace tarvelo::pellix
