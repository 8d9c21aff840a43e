#pragma once

#include "engine/core/component.h"
#include "engine/render/sprite.h"
#include "shell/toolkit/lifecycle.h"

namespace tarvelo::shell {

/// Switches the button on its object, and the picture of the image there with it. It starts switched on.
class DisablingButton : public engine::Component, public IActivable {
public:
    void Describe(engine::Fields& fields) override;

    void Activate() override { Switch(true); }
    void Deactivate() override { Switch(false); }

private:
    void OnCreate() override { Activate(); }

    void Switch(bool isOn) const;

    engine::Sprite _enabledSprite;
    engine::Sprite _disabledSprite;
};

}  // namespace tarvelo::shell
