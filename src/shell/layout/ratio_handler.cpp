/*
 * Watches the display's aspect ratio and passes it, divided by the layout's own ratio, to a
 * collected list of components. `Construct` gathers and initializes them before the first refresh,
 * since they need their original state noted; after that each frame's update checks the ratio
 * again.
 */
#include "shell/layout/ratio_handler.h"

#include "engine/content/fields.h"
#include "engine/render/display.h"
#include "shell/layout/ratio_components.h"

namespace tarvelo::shell {

using namespace engine;

namespace {

// The largest change of ratio that is ignored.
constexpr float RatioReserve = 0.01F;

}  // namespace

void RatioHandler::Describe(Fields& fields) {
    fields.Required("ratioComponentsParent", _ratioComponentsParent);
    fields.Required("cameraRatio", _cameraRatio);
    fields.Optional("originRatio", _originRatio);
}

void RatioHandler::OnCreate() {
    // An earlier outside call to `Construct` has already done this work.
    if (!_initialized) Construct();
}

void RatioHandler::Construct() {
    Initialize();
    Refresh();
    _initialized = true;
}

void RatioHandler::Initialize() {
    _ratioComponents = _ratioComponentsParent->GetComponentsInChildren<RatioComponent>(Inactive::Include);
    _ratioComponents.push_back(_cameraRatio);
    for (const Ref<RatioComponent>& component : _ratioComponents) component->Initialize();
}

void RatioHandler::Refresh() {
    const float ratio = Display().Aspect();
    // `_lastRatio` keeps the last applied value, so small changes add up until they pass the
    // reserve. It starts at 0, which lets the first real ratio through.
    if (std::abs(_lastRatio - ratio) <= RatioReserve) return;

    _lastRatio = ratio;
    for (const Ref<RatioComponent>& component : _ratioComponents) {
        // An aspect of 2.2 over 1.78 gives about 1.24. A component may have gone since it was
        // collected.
        if (component) component->UpdateState(ratio / _originRatio);
    }
}

}  // namespace tarvelo::shell
