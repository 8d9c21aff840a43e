/*
 * Splits tagged text into letters and pictures, one per call of Next, by eating a view of the
 * caller's text from the front; that text must outlive the reader.
 */
#include "engine/text/rich_text.h"

#include "engine/content/value.h"
#include "engine/text/font.h"
#include "engine/text/utf8.h"

namespace tarvelo::engine {

std::optional<RichLetter> RichTextReader::Next() {
    while (ReadColorTag()) SkipTag();
    if (_rest.empty()) return std::nullopt;

    const auto name = TagArgument("<sprite name=");
    if (const Sprite sprite = name ? Fonts().InlineSprite(*name) : Sprite()) {
        SkipTag();
        return RichLetter{.Sprite = sprite};
    }
    return RichLetter{.Code = TakeLetter(_rest), .Color = _color};
}

std::optional<std::string_view> RichTextReader::TagArgument(std::string_view opening) const {
    const std::size_t end = _rest.starts_with(opening) ? _rest.find('>') : std::string_view::npos;
    if (end == std::string_view::npos) return std::nullopt;
    return _rest.substr(opening.size(), end - opening.size());
}

// Only reads the tag; Next skips it afterwards. Colours do not nest, since a closing tag clears
// the colour instead of restoring an outer one. A colour that does not parse leaves the tag to be
// read as ordinary letters.
bool RichTextReader::ReadColorTag() {
    const auto argument = TagArgument("<color=");
    const std::optional<Color> color = argument ? ParseColor(*argument) : std::nullopt;
    if (!color && !_rest.starts_with("</color>")) return false;
    _color = color;
    return true;
}

std::string PlainText(std::string_view richText) {
    std::string plain;
    RichTextReader reader(richText);
    while (const auto letter = reader.Next()) {
        if (!letter->Sprite) plain += ToUtf8(letter->Code);
    }
    return plain;
}

}  // namespace tarvelo::engine
