/*
 * Lays text out in a rectangle and draws it, repeating as little of that as it can. New text or a
 * new language marks the block stale, and Arrange lays it out again, called from Draw or, when the
 * rectangle is fitted to the text, at once from FitFrame. Both read the size or extent that
 * Arrange leaves behind, so it has to run first in each.
 */
#include "engine/ui/label.h"

#include <limits>

#include "engine/content/fields.h"
#include "engine/core/clock.h"
#include "engine/render/painter.h"
#include "engine/text/font.h"
#include "engine/ui/rect_transform.h"

namespace tarvelo::engine {
namespace {

constexpr float Unbounded = std::numeric_limits<float>::infinity();
constexpr float ShrinkStep = 0.96F;
constexpr float MinShrunkSize = 0.3F;  // of the full size

}  // namespace

void Label::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields.Optional("text", _text);
    fields.Optional("translation", _translation);
    fields.Optional("size", _size);
    fields.Optional("bold", _isBold);
    fields.Optional("align", _alignment);
    fields.Optional("wrap", _wraps);
    fields.Optional("shrink", _shrinks);
    fields.Optional("outline", _outline);
    fields.Optional("outlineColor", _outlineColor);
    fields.Optional("fit", _fit);
}

const std::string& Label::Text() const {
    if (_translation.Name.empty()) return _text;
    const std::string* translated = Texts().Find(_translation.Name);
    return translated != nullptr ? *translated : _translation.Name;
}

void Label::SetText(std::string_view text) {
    // Equal text still goes on while a translation is set, because its name has to be cleared.
    if (_translation.Name.empty() && text == _text) return;
    _text = text;
    _translation.Name.clear();
    TakeNewText();
}

void Label::SetTranslation(std::string_view name) {
    _translation.Name = name;
    FollowLanguage();
    TakeNewText();
}

void Label::OnCreate() {
    Graphic::OnCreate();
    // A name that came from content has not been through SetTranslation, so it starts to follow
    // the language here.
    if (!_translation.Name.empty()) FollowLanguage();
    if (_fit != Fit::None) Frame().Resized.Subscribe(this, &Label::FitFrame);
    TakeNewText();
}

void Label::FollowLanguage() {
    // Leaving first keeps it at one subscription, however often the translation is set.
    Texts().LanguageChanged.Unsubscribe(this);
    Texts().LanguageChanged.Subscribe(this, &Label::TakeNewText);
}

void Label::TakeNewText() {
    _isBlockStale = true;
    if (_fit != Fit::None) FitFrame();
}

void Label::FitFrame() {
    Arrange();
    Frame().SetSize(Fitted(Frame().Size(), _shownExtent, _fit));
}

Vec2 Label::Room() const {
    // Fitting to an empty extent brings the fitted axes to zero, which then counts as unbounded.
    // Otherwise the size fitted to the last text would limit the next.
    const Vec2 size = Fitted(Frame().Size(), {}, _fit);
    return {size.X > 0 ? size.X : Unbounded, size.Y > 0 ? size.Y : Unbounded};
}

void Label::Arrange() {
    const Vec2 room = Room();
    // The exchange stands first so that the new room is remembered even when the block is stale
    // anyway.
    if (std::exchange(_arrangedRoom, room) == room && !_isBlockStale) return;
    ++_arrangement;
    if (std::exchange(_isBlockStale, false)) _block.SetText(Text(), _isBold ? Fonts().Bold : Fonts().Regular);

    // The block is broken at size 1, so the room is divided by the size and the extent multiplied
    // back. A size of 28 goes to 26.88, then about 25.8, until the text fits or the size is no
    // more than 0.3 * 28 = 8.4, where it stays even if the text overflows.
    for (_shownSize = _size;; _shownSize *= ShrinkStep) {
        _shownExtent = _block.Break(_wraps ? room.X / _shownSize : Unbounded) * _shownSize;
        const bool fits = _shownExtent.X <= room.X && _shownExtent.Y <= room.Y;
        if (fits || !_shrinks || _shownSize <= _size * MinShrunkSize) return;
    }
}

void Label::Draw(const Painter& world) {
    if (Alpha() <= 0 || _size <= 0) return;
    Arrange();

    const Pose pose = Object().DrawnPose();
    const Painter painter = world.In(pose.Matrix());
    const Vec2 axis = painter.ToScreen().AxisX;
    const bool wasJustDrawn = std::exchange(_lastDrawnFrame, Time().Frame()) == Time().Frame() - 1;
    // Text that turns or grows from frame to frame is drawn without snapping to pixels. One that
    // was not drawn in the frame before does not count as changing, whatever its axis was then.
    const bool isChangingShape = std::exchange(_lastScreenAxis, axis) != axis && wasJustDrawn;

    const TextBlock::Style style{_shownSize, FractionOf(_alignment), _outline, _outlineColor, !isChangingShape};
    const Rect area = Frame().LocalRect();
    const Paint paint = OwnPaint();
    DrawingInputs inputs;
    if (_memo.Follows(world)) {
        // Whatever affects the picture has to be among these inputs, or a change of it would go
        // unnoticed and the block would not be drawn again.
        inputs.Add(pose).Add(area).Add(_arrangement).Add(paint.Light).Add(paint.Dark).Add(paint.IsAdditive);
        inputs.Add(style.Size).Add(style.Alignment).Add(style.Outline).Add(style.OutlineColor).Add(style.SnapsToPixels);
        if (_memo.Repeat(world, inputs)) return;
    }

    const std::size_t first = world.VertexCount();
    _block.Draw(painter, area, style, paint);
    _memo.Keep(world, inputs, first);
}

}  // namespace tarvelo::engine
