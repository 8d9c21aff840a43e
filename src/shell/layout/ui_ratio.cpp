/*
 * Interface elements that switch between two authored positions, sizes or scales, plus one that
 * fits its anchors to the display's safe area. They share the rectangle found by `Initialize`,
 * which has to run before `Refresh` for those that set a position, size or anchors.
 */
#include "shell/layout/ui_ratio.h"

#include "engine/content/fields.h"
#include "engine/render/display.h"
#include "engine/ui/rect_transform.h"

namespace tarvelo::shell {

using namespace engine;

void UIRatio::Initialize() { _transform = RectTransform::Of(Object()); }

void UIRatioPosition::Describe(Fields& fields) {
    fields.Required("lowPosition", _lowPosition);
    fields.Required("largePosition", _largePosition);
}

void UIRatioPosition::Refresh(bool isLow) { _transform->SetAnchoredPosition(isLow ? _lowPosition : _largePosition); }

void UIRatioSize::Describe(Fields& fields) {
    fields.Required("lowSize", _lowSize);
    fields.Required("largeSize", _largeSize);
}

void UIRatioSize::Refresh(bool isLow) { _transform->SetSize(isLow ? _lowSize : _largeSize); }

void UIRatioScale::Describe(Fields& fields) {
    fields.Optional("lowScale", _lowScale);
    fields.Optional("largeScale", _largeScale);
}

void UIRatioScale::Refresh(bool isLow) {
    const float scale = isLow ? _lowScale : _largeScale;
    Object().SetLocalScale({scale, scale});
}

void UISafeArea::Describe(Fields& fields) {
    fields.Optional("isConformX", _isConformX);
    fields.Optional("isConformY", _isConformY);
}

// Depends on the display alone, so the low or large choice is ignored.
void UISafeArea::Refresh(bool /*isLow*/) {
    const Rect safeArea = Display().SafeArea();
    // Anchors are fractions of the screen: a safe area from 100 to 2300 on a width of 2400 gives
    // about 0.04 and 0.96.
    Rect anchors{safeArea.Min / Display().Size(), safeArea.Max / Display().Size()};
    // An axis that does not conform spans the whole screen, from 0 to 1.
    if (!_isConformX) anchors = {{0, anchors.Min.Y}, {1, anchors.Max.Y}};
    if (!_isConformY) anchors = {{anchors.Min.X, 0}, {anchors.Max.X, 1}};
    // If any anchor is negative, the rectangle keeps the anchors it had.
    if (std::min({anchors.Min.X, anchors.Min.Y, anchors.Max.X, anchors.Max.Y}) >= 0) _transform->SetAnchors(anchors);
}

}  // namespace tarvelo::shell
