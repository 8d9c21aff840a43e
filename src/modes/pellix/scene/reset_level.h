#pragma once

#include "engine/core/component.h"

namespace tarvelo::engine {
class Button;
}

namespace tarvelo::pellix {

/// Its button loads the scene afresh, without the loading view and without an interstitial.
class ResetLevel : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

private:
    void OnCreate() override;

    engine::Ref<engine::Button> _resetButton;
};

}  // namespace tarvelo::pellix
