#pragma once

#include <vector>

#include "engine/core/component.h"
#include "shell/toolkit/lifecycle.h"

namespace tarvelo::shell {

class UIRatio;

/// Refreshes the `UIRatio`s on and under its object whenever the screen or its safe area changes.
class UIRatioService : public engine::Component, public IInitializable {
public:
    void Initialize() override;

private:
    void OnStart() override;
    void OnUpdate() override;

    void UpdateView() const;

    engine::Rect _lastSafeArea;
    engine::Vec2 _lastScreenSize;
    std::vector<engine::Ref<UIRatio>> _ratios;
};

}  // namespace tarvelo::shell
