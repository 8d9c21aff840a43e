#pragma once

#include <vector>

#include "engine/core/component.h"

namespace tarvelo::shell {

class RatioComponent;

/// Tells the `RatioComponent`s under `ratioComponentsParent`, and then `cameraRatio`, when the screen changes shape.
class RatioHandler : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    /// Collects the components afresh.
    void Construct();

private:
    void OnCreate() override;
    void OnUpdate() override { Refresh(); }

    void Initialize();
    void Refresh();

    engine::Ref<engine::GameObject> _ratioComponentsParent;
    engine::Ref<RatioComponent> _cameraRatio;
    float _originRatio = 1.78F;
    std::vector<engine::Ref<RatioComponent>> _ratioComponents;
    float _lastRatio = 0;
    bool _initialized = false;
};

}  // namespace tarvelo::shell
