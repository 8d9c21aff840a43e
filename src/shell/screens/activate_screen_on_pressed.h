#pragma once

#include "engine/core/component.h"

namespace tarvelo::shell {

class Screen;

/// Makes the button on its object open `screen`.
class ActivateScreenOnPressed : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

private:
    void OnCreate() override;

    engine::Ref<Screen> _screen;
};

}  // namespace tarvelo::shell
