#pragma once

#include <string>
#include <string_view>

#include "engine/render/drawing_memo.h"
#include "engine/text/text_block.h"
#include "engine/text/translations.h"
#include "engine/ui/anchor.h"
#include "engine/ui/graphic.h"

namespace tarvelo::engine {

/// Rich text (see `RichTextReader`) in its rectangle. Outside a canvas it is drawn in the world like a sprite.
///
/// Fields: `text`, or `translation` (a name in `Translations`); `size` (28); `bold` (true); `color`;
/// `align` (an `Alignment`, the centre by default); `wrap`; `shrink` (true: gets smaller rather than overflow);
/// `outline` (a width) and `outlineColor`; `fit` (a `Fit`: sizes the rectangle to the text); `blocksRays` (false).
class Label : public Graphic {
public:
    Label() : Graphic(false) {}

    void Describe(Fields& fields) override;
    void Draw(const Painter& world) override;

    /// With its tags.
    const std::string& Text() const;
    void SetText(std::string_view text);

    /// Shows that translation in whatever the language is, until the next `SetText`.
    void SetTranslation(std::string_view name);

private:
    void OnCreate() override;

    void FollowLanguage();
    void TakeNewText();
    void FitFrame();
    void Arrange();
    Vec2 Room() const;

    std::string _text;
    TranslationName _translation;
    float _size = 28;
    bool _isBold = true;
    Alignment _alignment = Alignment::Centre;
    bool _wraps = false;
    bool _shrinks = true;
    float _outline = 0;
    engine::Color _outlineColor{0.137F, 0.149F, 0.227F};
    Fit _fit = Fit::None;

    TextBlock _block;
    bool _isBlockStale = true;
    std::uint64_t _arrangement = 0;  // counts the times the block was laid out
    Vec2 _arrangedRoom;
    float _shownSize = 0;
    Vec2 _shownExtent;
    Vec2 _lastScreenAxis;
    std::int64_t _lastDrawnFrame = 0;

    DrawingMemo _memo;
};

}  // namespace tarvelo::engine
