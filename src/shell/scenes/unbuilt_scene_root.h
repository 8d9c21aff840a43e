#pragma once

#include "engine/core/component.h"

namespace tarvelo::shell {

class LoadSceneButton;

/// The composition root of a scene that is not built yet, and only offers the way back.
class UnbuiltSceneRoot : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

private:
    void OnStart() override;

    engine::Ref<LoadSceneButton> _menuButton;
};

}  // namespace tarvelo::shell
