#pragma once

#include <string>

#include "engine/core/component.h"

namespace tarvelo::engine {
class Animator;
}

namespace tarvelo::shell {

/// Each time it is switched on, plays the clip `state` once on its `skeletonGraphic`, and then loops `idle`.
class GraphicAnimation : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

private:
    void OnEnable() override;

    engine::Ref<engine::Animator> _skeletonGraphic;
    std::string _state;
    std::string _idle;
};

}  // namespace tarvelo::shell
