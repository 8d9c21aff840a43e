#pragma once

#include "engine/core/game_object.h"

namespace tarvelo::sandbox {

/// Destroys its object after two seconds of game time or, with `overrideTime`, after `time`.
class AutoDestroyByTime : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

private:
    static constexpr float _defaultTime = 2;

    void OnStart() override { engine::Destroy(Object(), _overrideTime ? _time : _defaultTime); }

    bool _overrideTime = false;
    float _time = 0;
};

/// Switches its object off as soon as that has come to life.
class DisableOnAwake : public engine::Component {
private:
    void OnCreate() override { Object().SetActive(false); }
};

}  // namespace tarvelo::sandbox
