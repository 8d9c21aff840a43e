#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/color.h"
#include "engine/render/sprite.h"

namespace tarvelo::engine {

/// A letter or an inline picture.
struct RichLetter {
    char32_t Code = 0;
    engine::Sprite Sprite;
    std::optional<engine::Color> Color;
};

/// Reads UTF-8 with the tags `<color=#rrggbb>`, `</color>` and `<sprite name=SoftValue>`, which names a picture of
/// content/engine/text-sprites.yaml. Anything else stands for itself.
class RichTextReader {
public:
    explicit RichTextReader(std::string_view text) : _rest(text) {}

    /// Empty at the end.
    std::optional<RichLetter> Next();

private:
    /// What stands between `opening` and the next '>', if the rest starts so.
    std::optional<std::string_view> TagArgument(std::string_view opening) const;
    bool ReadColorTag();
    void SkipTag() { _rest.remove_prefix(_rest.find('>') + 1); }

    std::string_view _rest;
    std::optional<Color> _color;
};

/// The text as it reads, without tags and pictures.
std::string PlainText(std::string_view richText);

}  // namespace tarvelo::engine
