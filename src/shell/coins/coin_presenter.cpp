/*
 * Animates a single coin: Construct lets it grow, then Move flies it to the counter, reports its
 * arrival and destroys it.
 */
#include "shell/coins/coin_presenter.h"

#include "engine/animation/tweens.h"
#include "engine/audio/mixer.h"
#include "engine/content/fields.h"

namespace tarvelo::shell {

using namespace engine;

void CoinPresenter::Describe(Fields& fields) {
    fields.Optional("ease", _ease);
    fields.Optional("moveDuration", _moveDuration);
    fields.Optional("sclaeDuration", _sclaeDuration);
    fields.Optional("arrivalSound", _arrivalSound);
}

void CoinPresenter::Construct() {
    // Starts at zero scale, or the tween to 1 would show no growth.
    Object().SetLocalScale({});
    Tweens().Scale(Object(), 1, _sclaeDuration);
}

void CoinPresenter::Move(const GameObject& counter, std::function<void()> onDone) {
    // On landing, onDone runs before Destroy, so the share is paid while the coin still exists.
    Tweens().Move(Object(), counter.Position(), _moveDuration).Eased(_ease).OnComplete([this, onDone] {
        Audio().PlayLoose(_arrivalSound);
        onDone();
        Destroy();
    });
}

// The qualifier picks the engine's function; a plain Destroy would be this method calling itself.
void CoinPresenter::Destroy() { engine::Destroy(Object()); }

}  // namespace tarvelo::shell
