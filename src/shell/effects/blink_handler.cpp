/*
 * Flashes a skeleton by changing its dark point, waiting and changing it again in a coroutine,
 * while a fade tweens its tint. The two use different colour properties, so a fade does not
 * overwrite a flash.
 */
#include "shell/effects/blink_handler.h"

#include <utility>

#include "engine/animation/skeleton/skeleton.h"
#include "engine/animation/tweens.h"
#include "engine/content/fields.h"

namespace tarvelo::shell {

using namespace engine;

void BlinkHandler::Describe(Fields& fields) {
    fields.Optional("blinkTime", _blinkTime);
    fields.Optional("whiteColor", _whiteColor);
    fields.Optional("blackColor", _blackColor);
    fields.Optional("disbaleColor", _disbaleColor);
    fields.Required("renderer", _renderer);
}

void BlinkHandler::Blink() {
    // The exchange tests and clears the flag in one step, so a second call before Flash has ended
    // starts nothing.
    if (std::exchange(_canBlink, false)) StartCoroutine(Flash(true));
}

void BlinkHandler::TryOnceBlink() {
    if (_canBlink) StartCoroutine(Flash(false));
}

void BlinkHandler::FadeOut(float duration, std::function<void()> onDone) {
    Tweens()
        .Property(_renderer, &Skeleton::Tint, &Skeleton::SetTint, _disbaleColor, duration)
        .OnComplete(std::move(onDone));
}

void BlinkHandler::SetTargetColor(Color color) const { _renderer->SetDarkPoint(color); }

Routine BlinkHandler::Flash(bool canBlinkAfterwards) {
    SetTargetColor(_whiteColor);
    co_await RealSeconds(_blinkTime);
    SetTargetColor(_blackColor);
    _canBlink = canBlinkAfterwards;
}

}  // namespace tarvelo::shell
