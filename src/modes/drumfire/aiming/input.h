#pragma once

#include "engine/core/event.h"
#include "engine/core/math.h"

namespace tarvelo::drumfire {

/// A stick, whether a thumb, the computer or a sheep's tree moves it.
class IInput {
public:
    virtual ~IInput() = default;
    /// Raised on each drag.
    virtual engine::Event<>& OnDraged() = 0;
    virtual float Horizontal() const = 0;
    virtual float Vertical() const = 0;
    virtual engine::Vec2 Direction() const = 0;
    /// How far the finger moved since the last drag, in pixels.
    virtual engine::Vec2 Delta() const = 0;
};

/// A stick that code moves.
class CodeInput : public engine::Tracked, public IInput {
public:
    engine::Vec2 DirectionValue;
    engine::Vec2 DeltaValue;
    engine::Vec2 Input;

    engine::Event<>& OnDraged() override { return _onDraged; }
    float Horizontal() const override { return DirectionValue.X; }
    float Vertical() const override { return DirectionValue.Y; }
    engine::Vec2 Direction() const override { return DirectionValue; }
    engine::Vec2 Delta() const override { return DeltaValue; }

private:
    engine::Event<> _onDraged;
};

/// The computer's sticks: setting one tells of a drag.
class BotInput : public CodeInput {
public:
    void SetInput(engine::Vec2 direction) {
        DirectionValue = direction;
        OnDraged()();
    }
};

/// A sheep's stick: setting it tells nobody.
class SheepInput : public CodeInput {
public:
    void SetInput(engine::Vec2 direction) { DirectionValue = direction; }
};

}  // namespace tarvelo::drumfire
