/*
 * Bobs a coin until a knife touches it, then pays its price into the wallet and plays the burst.
 * Construct has to run first, as it supplies the wallet and starts the bobbing.
 */
#include "modes/pellix/bubbles/buble_coin_presenter.h"

#include "engine/animation/curve.h"
#include "engine/animation/tween.h"
#include "engine/animation/tweens.h"
#include "engine/content/fields.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "modes/pellix/bubbles/pellix_wallet_presenter.h"
#include "modes/pellix/weapons/knife/knife_projectile.h"

namespace tarvelo::pellix {

using namespace engine;

namespace {

constexpr float SinkSeconds = 0.2F;
constexpr float ShrinkSeconds = 0.5F;

}  // namespace

void BubleCoinPresenter::Describe(Fields& fields) {
    fields.Required("bubleExplFx", _bubleExplFx);
    fields.Required("model", _model);
    fields.Required("collider", _collider);
    fields.Optional("price", _price);
    fields.Optional("animAmplitude", _animAmplitude);
    fields.Optional("duration", _duration);
}

void BubleCoinPresenter::Construct(IPellixWalletPresenter& wallet) {
    _wallet = wallet;
    // Relative to where the model starts: with the defaults it moves 2 units in 2 seconds and then
    // back, without end.
    _tween = Tweens()
                 .LocalMoveY(_model, _animAmplitude, _duration)
                 .Relative()
                 .Eased(Ease::InOutSine)
                 .Loop(LoopType::BackAndForth);
}

void BubleCoinPresenter::OnTriggerEnter(Collider& other) {
    if (!other.Object().GetComponent<KnifeProjectile>()) return;
    _wallet->OnCollected(_price);
    Burst();
}

void BubleCoinPresenter::Burst() {
    // The bobbing moves the same Y as the sinking below and would fight it.
    Tweens().Kill(_tween);
    // Keeps a second knife from being paid for the same coin during the burst.
    _collider->SetEnabled(false);
    _bubleExplFx->SetActive(true);
    Tweens().LocalMoveY(_model, 0, SinkSeconds);
    // The longer of the two tweens, so the object goes once the sinking is over too.
    Tweens().Scale(_model, 0.0F, ShrinkSeconds).OnComplete([this] { Object().SetActive(false); });
}

}  // namespace tarvelo::pellix
