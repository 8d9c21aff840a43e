/*
 * Flashes a figure by setting the dark point of its renderers to one colour and, after a real-time
 * wait, to another; it also fades their tint. Both entry points share _canBlink, which a running
 * flash holds down so that a second cannot overlap it.
 */
#include "modes/grimhold/player/character_blinker.h"

#include "engine/animation/tweens.h"
#include "engine/content/fields.h"
#include "engine/core/game_object.h"
#include "engine/render/renderer.h"

namespace tarvelo::grimhold {

using namespace engine;

void CharacterBlinker::Describe(Fields& fields) {
    fields.Optional("blinkTime", _blinkTime);
    fields.Optional("whiteColor", _whiteColor);
    fields.Optional("blackColor", _blackColor);
    fields.Optional("disbaleColor", _disbaleColor);
}

void CharacterBlinker::OnCreate() {
    // Every picture of the figure flashes together.
    for (const Ref<Renderer>& renderer : Object().GetComponentsInChildren<Renderer>()) _renderers.push_back(renderer);
}

void CharacterBlinker::Blink() {
    if (_canBlink) StartCoroutine(Refresh(false));
}

void CharacterBlinker::TryOnceBlink() {
    if (_canBlink) StartCoroutine(Refresh(true));
}

Routine CharacterBlinker::Refresh(bool once) {
    _canBlink = false;
    SetTargetColor(_whiteColor);
    co_await RealSeconds(_blinkTime);
    SetTargetColor(_blackColor);
    // Blink opens the gate again. TryOnceBlink leaves it shut, so later calls start nothing and
    // IsBlinking stays true.
    _canBlink = !once;
}

void CharacterBlinker::SetTargetColor(Color color) {
    for (const Ref<Renderer>& renderer : _renderers) {
        if (renderer) renderer->SetDarkPoint(color);
    }
}

void CharacterBlinker::FadeOut(float duration) {
    for (const Ref<Renderer>& renderer : _renderers) {
        if (!renderer) continue;
        // Only alpha moves, from each renderer's own value; the colour is kept from the call. The
        // renderer may go before the tween ends, hence the test inside.
        Tweens().Between(renderer->Tint().A, _disbaleColor.A, duration, [renderer, tint = renderer->Tint()](float a) {
            if (renderer) renderer->SetTint({tint.R, tint.G, tint.B, a});
        });
    }
}

}  // namespace tarvelo::grimhold
