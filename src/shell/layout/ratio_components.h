#pragma once

#include <optional>

#include "engine/core/component.h"
#include "shell/toolkit/lifecycle.h"

namespace tarvelo::engine {
class Camera;
}

namespace tarvelo::shell {

class IRatio {
public:
    virtual ~IRatio() = default;

    /// `coefficient` is the screen's aspect ratio over the one that the scene was laid out for.
    virtual void UpdateState(float coefficient) = 0;
};

/// Something in the world that a `RatioHandler` adapts to the screen's shape.
/// Only its first `Initialize` takes note of how it stands, since by the second it may have been adapted.
class RatioComponent : public engine::Component, public IInitializable, public IRatio {};

/// On a narrow screen, draws its camera back to `distantSize` and `distantPosition`.
class CameraRatioComponent : public RatioComponent {
public:
    void Describe(engine::Fields& fields) override;
    void Initialize() override;
    void UpdateState(float coefficient) override;

private:
    static constexpr float _coefficientBorder = 0.98F;  // narrow is below this

    float _distantSize = 0;
    engine::Vec2 _distantPosition;
    float _normalSize = 0;
    engine::Vec2 _normalPosition;
    engine::Ref<engine::Camera> _camera;
};

/// On a wide screen, moves its object outwards with the screen's edge.
class HorizontalRatioComponent : public RatioComponent {
public:
    void Describe(engine::Fields& fields) override;
    void Initialize() override;
    void UpdateState(float coefficient) override;

private:
    static constexpr float _coefficientBorder = 1.2F;  // wide is above this

    float _offset = 1;
    std::optional<engine::Vec2> _originPosition;
};

}  // namespace tarvelo::shell
