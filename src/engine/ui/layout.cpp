/*
 * Places child rectangles in a line or a grid when something about them has changed. Refresh
 * collects the children, has the subclass measure them as one block, may fit its own rectangle to
 * that, and then aligns the block in the padded room and has the subclass arrange the items in it.
 * Y points up, so whatever runs from the top counts down from the block's height.
 */
#include "engine/ui/layout.h"

#include "engine/content/fields.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

namespace tarvelo::engine {
namespace {

// Keeps rounding from costing a grid its last column.
constexpr float ColumnSlack = 0.01F;

}  // namespace

void Layout::Describe(Fields& fields) {
    fields.Optional("spacing", _spacing);
    fields.Optional("padding", _padding);
    fields.Optional("align", _alignment);
    fields.Optional("fit", _fit);
}

bool Layout::Refresh() {
    if (!IsActiveAndEnabled() || !IsStale()) return false;
    CollectItems();

    const Vec2 block = Measure(_items, _frame->Size() - _padding.Total());
    if (_fit != Fit::None) _frame->SetSize(Fitted(_frame->Size(), block + _padding.Total(), _fit));
    // Taken after the fit, so that the layout's own resizing does not count as a change next time.
    _arrangedSize = _frame->Size();

    const Rect room = _padding.Inside(_frame->LocalRect());
    // With 300 of room, a block of 100 and a fraction of 0.5, the block starts (300 - 100) * 0.5 =
    // 100 in. A block larger than the room gives a negative offset and sticks out.
    Arrange(_items, room.Min + (room.Size() - block) * AlignmentFraction(), block);
    return true;
}

void Layout::OnCreate() { _frame = RectTransform::Of(Object()); }

void Layout::OnEnable() {
    Ui().Layouts.Join(*this, _seat);
    Refresh();
}

void Layout::OnDisable() { Ui().Layouts.Leave(_seat); }

bool Layout::IsStale() const {
    // A child that is gone counts as resized. So does one that Arrange gave another size than the
    // one collected, and the next call then places the children again.
    const auto isResized = [](const Item& item) { return !item.Frame || item.Frame->Size() != item.Size; };
    return _arrangedSize != _frame->Size() || _arrangedChildren != ChildrenSignature() ||
           std::ranges::any_of(_items, isResized);
}

void Layout::CollectItems() {
    _arrangedChildren = ChildrenSignature();
    _items.clear();
    for (int i = 0; i < Object().ChildCount(); ++i) {
        const auto frame = Object().Child(i).GetComponent<RectTransform>();
        if (frame && frame->Object().IsActive() && !frame->IgnoresLayout()) _items.push_back({frame, frame->Size()});
    }
}

std::uint64_t Layout::ChildrenSignature() const {
    // FNV-1a, a word at a time.
    std::uint64_t hash = 0xcbf29ce484222325U;
    // The order of the ids matters to the hash, so swapped siblings show up as well as added,
    // removed or hidden ones.
    for (int i = 0; i < Object().ChildCount(); ++i) {
        if (const GameObject& child = Object().Child(i); child.IsActive()) hash = (hash ^ child.Id()) * 0x100000001b3U;
    }
    return hash;
}

void LineLayout::Describe(Fields& fields) {
    Layout::Describe(fields);
    fields.Optional("stretch", _stretches);
}

Vec2 LineLayout::Measure(std::span<const Item> items, Vec2 room) const {
    // Starting one gap short makes up for the gap added after the last item: 50 and 30 with a
    // spacing of 10 give -10 + 60 + 40 = 90.
    Vec2 length = items.empty() ? Vec2{} : -Spacing();
    Vec2 breadth;
    for (const Item& item : items) {
        length += item.Size + Spacing();
        breadth = Max(breadth, item.Size);
    }
    // Padding wider than the frame leaves negative room, which counts as none.
    return length * _along + (_stretches ? Max(room, {}) : breadth) * Across();
}

void LineLayout::Arrange(std::span<const Item> items, Vec2 corner, Vec2 block) const {
    Vec2 used;
    for (const Item& item : items) {
        const Vec2 size = _stretches ? item.Size * _along + block * Across() : item.Size;
        // In a column 90 high, an item of 50 gets its bottom at 90 - 0 - 50 = 40, and the next, of
        // 30 after a gap of 10, at 90 - 60 - 30 = 0.
        const Vec2 along = Vec2{used.X, block.Y - used.Y - size.Y} * _along;
        item.Frame->Occupy(corner + along + (block - size) * AlignmentFraction() * Across(), size);
        used += size + Spacing();
    }
}

void GridLayout::Describe(Fields& fields) {
    Layout::Describe(fields);
    fields.Required("cell", _cell);
    fields.Optional("columns", _columns);
}

Vec2 GridLayout::Measure(std::span<const Item> items, Vec2 room) const {
    const int count = static_cast<int>(items.size());
    const int columns = ColumnsIn(room.X);
    // Rounds up: 7 items in 3 columns make (7 + 2) / 3 = 3 rows.
    const int rows = (count + columns - 1) / columns;
    const Vec2 cells{static_cast<float>(std::min(columns, count)), static_cast<float>(rows)};
    return Max(cells * (_cell + Spacing()) - Spacing(), {});
}

void GridLayout::Arrange(std::span<const Item> items, Vec2 corner, Vec2 block) const {
    // Finds the columns again from the width that Measure gave. Three cells of 100 with gaps of 10
    // are 320 wide, and (320 + 10 + 0.01) / 110 comes to 3 again.
    const int columns = ColumnsIn(block.X);
    const Vec2 first{corner.X, corner.Y + block.Y - _cell.Y};
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
        const int row = i / columns;
        const Vec2 cell{static_cast<float>(i % columns), static_cast<float>(-row)};
        items[i].Frame->Occupy(first + cell * (_cell + Spacing()), _cell);
    }
}

int GridLayout::ColumnsIn(float width) const {
    if (_columns > 0) return _columns;
    // There is at least one column, since the callers divide by the result.
    return std::max(1, static_cast<int>((width + Spacing().X + ColumnSlack) / std::max(_cell.X + Spacing().X, 1.0F)));
}

}  // namespace tarvelo::engine
