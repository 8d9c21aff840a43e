#pragma once

#include <span>
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/anchor.h"

namespace tarvelo::engine {

class RectTransform;

/// Places the rectangles of its active children in sibling order, in the frame in which any of them changes.
/// Fields: `spacing`, `padding` (`Margins`), `align` (an `Alignment`), `fit` (a `Fit`: sizes its own rectangle).
class Layout : public Component {
public:
    void Describe(Fields& fields) override;

    /// Places the children now, if anything has changed. True if it had.
    bool Refresh();

protected:
    struct Item {
        Ref<RectTransform> Frame;
        Vec2 Size;
    };

    explicit Layout(Alignment alignment) : _alignment(alignment) {}

    /// The size of the block that the items make, given that much room.
    virtual Vec2 Measure(std::span<const Item> items, Vec2 room) const = 0;
    virtual void Arrange(std::span<const Item> items, Vec2 corner, Vec2 block) const = 0;

    Vec2 Spacing() const { return _spacing; }
    Vec2 AlignmentFraction() const { return FractionOf(_alignment); }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    bool IsStale() const;
    void CollectItems();
    std::uint64_t ChildrenSignature() const;

    Vec2 _spacing;
    Margins _padding;
    Alignment _alignment;
    Fit _fit = Fit::None;

    Ref<RectTransform> _frame;
    std::vector<Item> _items;
    std::uint64_t _arrangedChildren = 0;
    Vec2 _arrangedSize;
    RosterSeat _seat;
};

/// Children in one line, centred by default. They keep their sizes, unless `stretch` fills the line's breadth.
class LineLayout : public Layout {
public:
    void Describe(Fields& fields) override;

protected:
    explicit LineLayout(Vec2 along) : Layout(Alignment::Centre), _along(along) {}

private:
    Vec2 Measure(std::span<const Item> items, Vec2 room) const override;
    void Arrange(std::span<const Item> items, Vec2 corner, Vec2 block) const override;

    Vec2 Across() const { return {_along.Y, _along.X}; }

    Vec2 _along;  // 1 on the line's axis
    bool _stretches = false;
};

/// From the left.
class RowLayout : public LineLayout {
public:
    RowLayout() : LineLayout({1, 0}) {}
};

/// From the top.
class ColumnLayout : public LineLayout {
public:
    ColumnLayout() : LineLayout({0, 1}) {}
};

/// Children of the size `cell`, row by row from the top left: `columns` to a row, or by default as many as fit.
class GridLayout : public Layout {
public:
    GridLayout() : Layout(Alignment::TopLeft) {}

    void Describe(Fields& fields) override;

private:
    Vec2 Measure(std::span<const Item> items, Vec2 room) const override;
    void Arrange(std::span<const Item> items, Vec2 corner, Vec2 block) const override;

    int ColumnsIn(float width) const;

    Vec2 _cell;
    int _columns = 0;
};

}  // namespace tarvelo::engine
