/*
 * Picks one input reader for the scene and, where scrolling is enabled, ties a map scroller to it.
 * Construct builds both inside optionals, and the shared reference points at the chosen reader.
 * Until then OnUpdate does nothing.
 */
#include "shell/input/input_root.h"

#include "engine/content/fields.h"
#include "engine/input/input_state.h"
#include "shell/layout/current_platform.h"

namespace tarvelo::shell {

using namespace engine;

void InputRoot::Describe(Fields& fields) {
    fields.Optional("scrollMapEnable", _scrollMapEnable);
    fields.Optional("cameraBounds", _cameraBounds);
    fields.Optional("touchMoveSensitivity", _touchMoveSensitivity);
    fields.Optional("touchZoomSensitivity", _touchZoomSensitivity);
    fields.Optional("mouseMoveSensitivity", _mouseMoveSensitivity);
    fields.Optional("mouseZoomSensitivity", _mouseZoomSensitivity);
}

void InputRoot::Construct(Ref<Camera> camera, Ref<VirtualCamera> actionCamera, Ref<IRayCaster> rayCaster) {
    if (CurrentPlatform::TargetIsAndroid() || engine::Input().IsTouchScreenInUse()) {
        _currentInput = _touchInput.emplace(_touchMoveSensitivity, _touchZoomSensitivity);
    } else {
        _currentInput = _mouseInput.emplace(_mouseMoveSensitivity, _mouseZoomSensitivity);
    }
    if (_scrollMapEnable)
        _mapScroller.emplace(ScrollRoot(camera, actionCamera, _cameraBounds, rayCaster), *_currentInput);
}

void InputRoot::OnUpdate() {
    // Polling comes first because it raises the events that the scroller handles. A release is
    // thus known to Tick in the same frame, and a glide can start at once.
    if (_currentInput) _currentInput->Poll();
    if (_mapScroller) _mapScroller->Tick();
}

void InputRoot::OnDisable() {
    if (_mapScroller) _mapScroller->StopListening();
}

}  // namespace tarvelo::shell
