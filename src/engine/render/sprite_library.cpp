/*
 * Reads the size, pivot and border of an SVG picture from its root element, and keeps the result
 * by path. A first load finds the file, parses the attributes, checks them against the atlas page
 * and stores the data; later loads return the same object. Rasterising is left to the sprites.
 */
#include "engine/render/sprite_library.h"

#include <array>
#include <fstream>
#include <sstream>

#include "engine/content/content_library.h"
#include "engine/content/document.h"

namespace tarvelo::engine {
namespace {

constexpr float DefaultResolution = 2;

std::string ReadRootElement(const std::filesystem::path& file) {
    std::ifstream stream(file);
    // Splitting at each closing bracket passes over an XML declaration and stops at the root, so
    // the drawing itself stays unread. The returned tag lacks its bracket.
    for (std::string tag; std::getline(stream, tag, '>');) {
        if (tag.find("<svg") != std::string::npos) return tag;
    }
    return "";
}

/// The numbers of an attribute, or `numbers` when the element has no such attribute.
template <std::size_t Count>
std::array<float, Count> Attribute(const std::string& element, const std::string& name,
                                   std::array<float, Count> numbers) {
    // The leading space keeps "width" from matching inside "stroke-width".
    const std::string opening = " " + name + "=\"";
    const std::size_t start = element.find(opening);
    if (start == std::string::npos) return numbers;

    std::istringstream text(element.substr(start + opening.size()));
    for (float& number : numbers) {
        // An attribute that is present must be complete: a border of "4 4" throws, and does not
        // fall back to the defaults.
        if (!(text >> number)) throw ContentError(fmt::format("expected {} numbers in its {}", Count, name));
    }
    return numbers;
}

SpriteData ReadSprite(const std::string& path, const std::filesystem::path& file) {
    const std::string root = ReadRootElement(file);
    const float width = Attribute<1>(root, "width", {0})[0];
    const float height = Attribute<1>(root, "height", {0})[0];
    const float resolution = Attribute<1>(root, "data-resolution", {DefaultResolution})[0];
    const auto [pivotX, pivotY] = Attribute<2>(root, "data-pivot", {width / 2, height / 2});
    const auto [left, top, right, bottom] = Attribute<4>(root, "data-border", {});

    // A missing width or height reads as 0, as does a file without an svg element, so they all end
    // here.
    if (std::min({width, height, resolution}) <= 0)
        throw ContentError("expected an svg element with a width and height");
    if (std::max(width, height) * resolution > Atlas::PageSize - 2 * Atlas::Margin) {
        throw ContentError("too large; lower its data-resolution");
    }
    // SVG measures y downwards and the bounds upwards: with height 100 and a pivot y of 30, they
    // run from -70 to 30.
    return {.Path = path,
            .File = file,
            .Bounds = {{-pivotX, pivotY - height}, {width - pivotX, pivotY}},
            .Border = {{left, bottom}, {right, top}},
            .TexelWidth = static_cast<int>(std::ceil(width * resolution)),
            .TexelHeight = static_cast<int>(std::ceil(height * resolution))};
}

}  // namespace

SpriteData& SpriteLibrary::Load(const std::string& path) {
    // References into an unordered_map survive its growth, which the pointers held by sprites
    // depend on.
    if (const auto loaded = _sprites.find(path); loaded != _sprites.end()) return loaded->second;
    try {
        const auto file = Content().FindFile(path + ".svg");
        if (!file) throw ContentError("there is no such file");
        // The file is read before anything is stored, so a failed load leaves no entry and the
        // next call tries afresh.
        return _sprites.emplace(path, ReadSprite(path, *file)).first->second;
    } catch (const ContentError& failure) {
        throw ContentError(fmt::format("picture \"{}.svg\": {}", path, failure.what()));
    }
}

}  // namespace tarvelo::engine
