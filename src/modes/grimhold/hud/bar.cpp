/*
 * Places, scales and hides a health bar: Construct ties it to a point, value changes resize the
 * fill, and late updates move the bar to the point.
 */
#include "modes/grimhold/hud/bar.h"

#include "engine/core/game_object.h"

namespace tarvelo::grimhold {

using namespace engine;

void Bar::Describe(Fields& fields) {
    Entity::Describe(fields);
    fields.Required("fill", _fill);
    fields.Required("background", _background);
    fields.Optional("width", _width);
}

void Bar::Construct(Ref<GameObject> point, bool isEnabled) {
    _point = point;
    _hasPoint = true;
    Object().SetActive(true);
    // Has to come before ShowBackground, since a positive value turns the background on.
    OnValueChanged(1, 1);
    ShowBackground(isEnabled);  // an enemy's shows from its first hit
    OnLateUpdate();
}

void Bar::ShowBackground(bool isShown) {
    if (_background->IsActiveSelf() != isShown) _background->SetActive(isShown);
}

void Bar::OnValueChanged(float value, float maxValue) {
    if (value <= 0) {
        _hasPoint = false;
        ShowBackground(false);
        return;
    }
    ShowBackground(true);
    _fraction = maxValue > 0 ? Clamp01(value / maxValue) : 0;
    _fill->SetLocalScale({_fraction, 1});
    // Shifts the fill so that its left end stays put: at width 1.2 and fraction 0.25 the centre
    // moves to -0.45.
    _fill->SetLocalPosition({-_width * 0.5F * (1 - _fraction), _fill->LocalPosition().Y});
}

void Bar::OnRiseUp() { _hasPoint = static_cast<bool>(_point); }

void Bar::OnLateUpdate() {
    if (!_hasPoint) return;
    if (!_point || !_point->IsActive()) {
        Object().SetActive(false);
        return;
    }
    Object().SetPosition(_point->Position());
}

}  // namespace tarvelo::grimhold
