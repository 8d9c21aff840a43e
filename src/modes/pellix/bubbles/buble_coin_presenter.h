#pragma once

#include "engine/core/component.h"

namespace tarvelo::engine {
class Tween;
}

namespace tarvelo::pellix {

class IPellixWalletPresenter;

/// A coin in a bubble, which bobs until a knife flies through it.
class BubleCoinPresenter : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void Construct(IPellixWalletPresenter& wallet);

private:
    void OnTriggerEnter(engine::Collider& other) override;

    void Burst();

    engine::Ref<engine::GameObject> _bubleExplFx;
    engine::Ref<engine::GameObject> _model;
    engine::Ref<engine::Collider> _collider;
    int _price = 1;
    float _animAmplitude = 2;
    float _duration = 2;  // of the way up

    engine::Ref<IPellixWalletPresenter> _wallet;
    engine::Ref<engine::Tween> _tween;
};

}  // namespace tarvelo::pellix
