/*
 * Turns presses and drags into a value within the range and mirrors it in the anchors of the fill
 * and the knob. Pointer and code both go through SetValue, which clamps, moves the parts and then
 * raises the event if the value differs.
 */
#include "engine/ui/slider.h"

#include "engine/content/fields.h"
#include "engine/ui/rect_transform.h"

namespace tarvelo::engine {
namespace {

void SpanAcross(RectTransform& part, float from, float to) {
    part.SetAnchors({{from, part.Anchors().Min.Y}, {to, part.Anchors().Max.Y}});
}

}  // namespace

void Slider::Describe(Fields& fields) {
    Control::Describe(fields);
    fields.Optional("value", _value);
    fields.Optional("min", _min);
    fields.Optional("max", _max);
    fields.Optional("fill", _fill);
    fields.Optional("knob", _knob);
}

void Slider::SetValue(float value) {
    value = std::max(_min, std::min(value, _max));
    const bool isChanged = std::exchange(_value, value) != value;
    ShowValue();
    if (isChanged) Changed(value);
}

void Slider::SetRange(float min, float max) {
    _min = min;
    _max = max;
    // Setting the same value again clamps it to the new range and moves the parts, whose fraction
    // shifts even when the value stays.
    SetValue(_value);
}

void Slider::OnPointerDown(const Pointer& pointer) {
    Control::OnPointerDown(pointer);
    OnDrag(pointer);
}

void Slider::OnDrag(const Pointer& pointer) {
    if (!IsOperable()) return;
    const Rect frame = RectTransform::Of(Object()).LocalRect();
    const float inset = _knob ? _knob->Size().X / 2 : 0;
    // The knob's middle travels half a knob short of either end: in a frame from 0 to 200 with a
    // knob of 20, x = 100 lies halfway between 10 and 190.
    SetValue(Lerp(_min, _max, InverseLerp(frame.Min.X + inset, frame.Max.X - inset, pointer.PositionIn(Object()).X)));
}

void Slider::ShowValue() {
    const float fraction = InverseLerp(_min, _max, _value);
    if (_fill) SpanAcross(*_fill, 0, fraction);
    if (_knob) SpanAcross(*_knob, fraction, fraction);
}

}  // namespace tarvelo::engine
