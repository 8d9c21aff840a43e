#pragma once

#include <memory>
#include <optional>

#include "engine/core/component.h"
#include "shell/input/map_scroller.h"
#include "shell/input/user_input.h"

namespace tarvelo::shell {

class IInputRoot {
public:
    virtual ~IInputRoot() = default;

    /// Empty before `Construct`.
    virtual engine::Ref<IInput> Input() const = 0;

    /// A scene that does not scroll needs no action camera.
    virtual void Construct(engine::Ref<engine::Camera> camera, engine::Ref<engine::VirtualCamera> actionCamera,
                           engine::Ref<IRayCaster> rayCaster) = 0;
};

class IScroll {
public:
    virtual ~IScroll() = default;

    /// Empty before `Construct`, and in a scene that does not scroll.
    virtual engine::Ref<IMapScroller> MapScroller() = 0;
};

/// A scene's pointer input: the touch screen on a mobile device or where one opened the scene, and else the mouse.
/// With `scrollMapEnable` it also pans and zooms the action camera, until it is first disabled.
class InputRoot : public engine::Component, public IInputRoot, public IScroll {
public:
    void Describe(engine::Fields& fields) override;

    void Construct(engine::Ref<engine::Camera> camera, engine::Ref<engine::VirtualCamera> actionCamera,
                   engine::Ref<IRayCaster> rayCaster) override;

    engine::Ref<IInput> Input() const override { return _currentInput; }
    engine::Ref<IMapScroller> MapScroller() override { return _mapScroller ? &*_mapScroller : nullptr; }

private:
    void OnUpdate() override;
    void OnDisable() override;

    bool _scrollMapEnable = true;
    CameraBounds _cameraBounds;
    float _touchMoveSensitivity = 11;
    float _touchZoomSensitivity = 0.01F;
    float _mouseMoveSensitivity = 11;
    float _mouseZoomSensitivity = 1;

    std::optional<TouchScrollInput> _touchInput;
    std::optional<MouseScrollInput> _mouseInput;
    engine::Ref<IScrollInput> _currentInput;  // whichever of the two was built
    std::optional<shell::MapScroller> _mapScroller;
};

}  // namespace tarvelo::shell
