/*
 * Opens a list of options over the canvas and takes the player's pick. `_openList` tells whether
 * the list is open: `Open` sets it, `Close` clears it, and a click does nothing while it is set. A
 * click on the cover only closes the list; one on an option goes through `Pick`.
 */
#include "engine/ui/drop_down.h"

#include "engine/content/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"

namespace tarvelo::engine {
namespace {

constexpr float ListGap = 4;

}  // namespace

void DropDown::Describe(Fields& fields) {
    Control::Describe(fields);
    fields.Optional("options", _options);
    fields.Optional("index", _index);
    fields.Required("caption", _caption);
    fields.Required("list", _list);
    fields.Required("option", _option);
}

void DropDown::SetIndex(int index) {
    // With no options the upper bound would be -1, below the lower one, which `std::clamp` does
    // not allow.
    if (_options.empty()) return;
    _index = std::clamp(index, 0, static_cast<int>(_options.size()) - 1);
    _caption->SetText(_options[_index]);
}

void DropDown::OnPointerClick(const Pointer& /*pointer*/) {
    if (IsOperable() && !_openList) Open();
}

void DropDown::Open() {
    // Placed under the outermost canvas, so the drop-down must have one above it.
    const Ref<Button> cover = Instantiate(_list, Canvas::Of(Object())->Object());
    cover->Clicked.Subscribe(this, &DropDown::Close);
    _openList = cover->Object();

    const Ref<Layout> panel = _openList->GetComponentInChildren<Layout>();
    for (int index = 0; index < static_cast<int>(_options.size()); ++index) {
        const Ref<Button> option = Instantiate(_option, panel->Object());
        option->Object().GetComponentInChildren<Label>()->SetText(_options[index]);
        // The index is captured by value, since the loop's own is gone by the time of the click.
        option->Clicked.Subscribe(this, [this, index] { Pick(index); });
    }
    // The options must be laid out first, because `PutBeside` reads the panel's height.
    panel->Refresh();
    PutBeside(RectTransform::Of(panel->Object()));
}

void DropDown::PutBeside(RectTransform& panel) const {
    const Rect own = RectTransform::Of(Object()).WorldBounds();
    const Vec2 bottomLeft = _openList->ToLocal(own.Min);
    const Vec2 topRight = _openList->ToLocal(own.Max);
    const Vec2 size{topRight.X - bottomLeft.X, panel.Size().Y};

    // With the control's bottom at -250 and a panel 200 high this is -454. If the list's rectangle
    // ends at -360 the panel does not fit, and goes above the control instead.
    const float below = bottomLeft.Y - ListGap - size.Y;
    const bool fitsBelow = below >= RectTransform::Of(*_openList).LocalRect().Min.Y;
    panel.Occupy({bottomLeft.X, fitsBelow ? below : topRight.Y + ListGap}, size);
}

// `OnDisable` calls this with no list open too, so `Destroy` may be given null. The field is
// emptied before the call.
void DropDown::Close() { Destroy(std::exchange(_openList, nullptr)); }

void DropDown::Pick(int index) {
    // Closes first, so that listeners of `Changed` find the list shut and may open it again.
    Close();
    if (index == _index) return;
    SetIndex(index);
    Changed(index);
}

}  // namespace tarvelo::engine
