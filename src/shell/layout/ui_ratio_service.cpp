/*
 * Collects the adaptive elements below its object, inactive ones included, and tells them whether
 * the screen is low or large. It compares the display with the values last seen, so elements are
 * refreshed only on a change, apart from the first pass at start.
 */
#include "shell/layout/ui_ratio_service.h"

#include "engine/core/game_object.h"
#include "engine/render/display.h"
#include "shell/layout/ui_ratio.h"

namespace tarvelo::shell {

using namespace engine;

namespace {

// The widest screen that counts as low.
constexpr float _minScreenRatio = 1.7F;

}  // namespace

void UIRatioService::Initialize() {
    _ratios = Object().GetComponentsInChildren<UIRatio>(Inactive::Include);
    for (const Ref<UIRatio>& ratio : _ratios) ratio->Initialize();
}

void UIRatioService::OnStart() {
    Initialize();
    UpdateView();
}

void UIRatioService::OnUpdate() {
    if (_lastSafeArea == Display().SafeArea() && _lastScreenSize == Display().Size()) return;
    _lastSafeArea = Display().SafeArea();
    _lastScreenSize = Display().Size();
    UpdateView();
}

void UIRatioService::UpdateView() const {
    // 2048 by 1536 gives 1.33 and is low; 1920 by 1080 gives 1.78 and is large. The height check
    // avoids dividing by zero and makes such a size count as large.
    const bool isLowScale = _lastScreenSize.Y > 0 && _lastScreenSize.X / _lastScreenSize.Y <= _minScreenRatio;
    for (const Ref<UIRatio>& ratio : _ratios) {
        if (ratio) ratio->Refresh(isLowScale);
    }
}

}  // namespace tarvelo::shell
