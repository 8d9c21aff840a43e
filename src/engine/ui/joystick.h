#pragma once

#include <optional>

#include "engine/core/component.h"
#include "engine/ui/pointer.h"

namespace tarvelo::engine {

class RectTransform;

/// A thumb stick. It follows the first finger that comes down on it.
/// Fields: `background`; `handle`, a child of that; `handleRange` (how far the handle goes, in radii); `deadZone`.
class Joystick : public Component, public IPressListener, public IDragListener {
public:
    void Describe(Fields& fields) override;

    /// No longer than 1, and zero at rest.
    Vec2 Direction() const { return _direction; }
    bool IsPressed() const { return _finger.has_value(); }

    /// Comes to rest as if the finger were lifted. Being switched off does the same.
    void Release();

protected:
    void OnDisable() override { Release(); }
    /// Where the stick is measured from, in the background's own units: its centre, unless a subclass says otherwise.
    virtual Vec2 Origin() const;
    /// Sets the direction and places the handle.
    void Push(Vec2 direction);
    const RectTransform& Background() const { return *_background; }
    void OnPointerDown(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;

private:
    Ref<RectTransform> _background;
    Ref<RectTransform> _handle;
    float _handleRange = 1;
    float _deadZone = 0;

    Vec2 _direction;
    std::optional<int> _finger;
};

}  // namespace tarvelo::engine
