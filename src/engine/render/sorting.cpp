/*
 * Turns sorting layer names into ranks, and tells the render system when a sorting group comes or
 * goes. Code and content name layers through one lookup, and differ just in how they report an
 * unknown name.
 */
#include "engine/render/sorting.h"

#include <algorithm>

#include "engine/content/content_library.h"
#include "engine/render/render_system.h"

namespace tarvelo::engine {
namespace {

struct SortingLayerList {
    std::vector<std::string> Names;

    void Describe(Fields& fields) { fields.Required("layers", Names); }
};

std::optional<SortingLayer> FindLayer(std::string_view name) {
    const auto& names = Content().Load<SortingLayerList>("engine/sorting-layers").Names;
    const auto found = std::ranges::find(names, name);
    if (found == names.end()) return std::nullopt;
    // Ranks count from the place of "Default", so the list has to hold it: in Back, Default, Front
    // they are -1, 0 and 1.
    return SortingLayer{static_cast<int>(found - std::ranges::find(names, "Default"))};
}

}  // namespace

SortingLayer SortingLayer::Named(std::string_view name) {
    const auto layer = FindLayer(name);
    if (!layer) throw std::invalid_argument(fmt::format("there is no sorting layer \"{}\"", name));
    return *layer;
}

void ReadValue(const Value& value, SortingLayer& result) {
    const auto layer = FindLayer(value.Text());
    if (!layer) value.Expected("a layer of engine/sorting-layers.yaml");
    result = *layer;
}

void Sorted::Describe(Fields& fields) {
    fields.Optional("sortingLayer", _sortingLayer);
    fields.Optional("order", _sortingOrder);
}

void SortingGroup::OnEnable() { Rendering().Regroup(Object()); }

void SortingGroup::OnDisable() { Rendering().Regroup(Object()); }

}  // namespace tarvelo::engine
