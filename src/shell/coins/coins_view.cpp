/*
 * Shows the coin balance as text and animates it. Construct draws the current count and subscribes
 * to the service; from then on a count update runs Pulse and Show, and a shortage runs
 * ShowNotEnough. Scale and colour have separate tween handles, so a pulse and a flash can overlap,
 * while a new one of either kind first ends its predecessor.
 */
#include "shell/coins/coins_view.h"

#include "engine/animation/tweens.h"
#include "engine/audio/mixer.h"
#include "engine/content/fields.h"
#include "engine/ui/label.h"
#include "shell/coins/coins_service.h"
#include "shell/toolkit/extentions_canvases.h"

namespace tarvelo::shell {

using namespace engine;

namespace {

// Of each half of a pulse or a flash.
constexpr float SwingSeconds = 0.5F;

constexpr Color Green{0, 1, 0, 1};
constexpr Color Red{1, 0, 0, 1};

}  // namespace

void CoinsView::Describe(Fields& fields) {
    fields.Required("text", _text);
    fields.Optional("bodyTransform", _bodyTransform);
    fields.Optional("target", _target);
    fields.Optional("scaleFactor", _scaleFactor);
    fields.Optional("notEnoughSound", _notEnoughSound);
}

void CoinsView::Construct(CoinsService& service) {
    Show(service.CoinsCount());
    // A repeated call ends here, after refreshing the text, so the handlers are not subscribed a
    // second time.
    if (std::exchange(_coinsService, service)) return;

    service.OnCoinsCountUpdated.Subscribe(this, [this](int count) {
        Pulse();
        Show(count);
    });
    service.CountNotEnough.Subscribe(this, &CoinsView::ShowNotEnough);
    if (_bodyTransform) _defaultScale = _bodyTransform->LocalScale();
}

Ref<GameObject> CoinsView::Target() const { return _target ? _target : Ref<GameObject>(Object()); }

void CoinsView::Show(int count) {
    _text->SetText(std::to_string(count));
    Flash(Green);
}

void CoinsView::ShowNotEnough() {
    Flash(Red);
    if (Object().IsActive()) Audio().PlayLoose(_notEnoughSound);
}

void CoinsView::Pulse() {
    if (!_bodyTransform) return;
    Tweens().Kill(_pulse);
    // Both targets derive from the stored default scale, not the current one, so interrupted
    // pulses cannot add up: at factor 1.5 a scale of 2 goes to 3 and back to 2.
    _pulse = Tweens()
                 .Sequence()
                 .Then(Tweens().Scale(_bodyTransform, _defaultScale * _scaleFactor, SwingSeconds))
                 .Then(Tweens().Scale(_bodyTransform, _defaultScale, SwingSeconds));
}

void CoinsView::Flash(Color color) {
    Tweens().Complete(_sequence);
    _sequence = Tweens()
                    .Sequence()
                    .Then(ExtentionsCanvases::DOColor(_text, color, SwingSeconds))
                    .Then(ExtentionsCanvases::DOColor(_text, Color::White(), SwingSeconds));
}

}  // namespace tarvelo::shell
