#pragma once

#include "engine/ui/control.h"

namespace tarvelo::engine {

/// A value between `min` (0) and `max` (1), from left to right; when it is not interactable, a progress bar.
/// It moves the anchors of its children `fill` and `knob`, which keep to their own margins. Either may be absent.
class Slider : public Control, public IDragListener {
public:
    Slider() : Control(0) {}

    /// Also when code changes it.
    Event<float> Changed;

    void Describe(Fields& fields) override;

    float Value() const { return _value; }

    /// Held to the range.
    void SetValue(float value);

    float MaxValue() const { return _max; }
    void SetRange(float min, float max);

private:
    void OnCreate() override { ShowValue(); }
    void OnPointerDown(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;

    void ShowValue();

    float _value = 0;
    float _min = 0;
    float _max = 1;
    Ref<RectTransform> _fill;
    Ref<RectTransform> _knob;
};

}  // namespace tarvelo::engine
