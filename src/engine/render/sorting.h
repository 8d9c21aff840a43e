#pragma once

#include <string_view>

#include "engine/core/component.h"

namespace tarvelo::engine {

class Value;

/// One of the layers of content/engine/sorting-layers.yaml. In content: its name.
struct SortingLayer {
    /// Throws for an unknown name.
    static SortingLayer Named(std::string_view name);

    int Rank = 0;  // "Default" is 0, and higher is nearer

    bool operator==(const SortingLayer&) const = default;
};

void ReadValue(const Value& value, SortingLayer& result);

/// Something with a place in the order of drawing: by layer, then by order, then by z, then by age.
class Sorted : public Component {
public:
    void Describe(Fields& fields) override;

    engine::SortingLayer SortingLayer() const { return _sortingLayer; }
    void SetSortingLayer(engine::SortingLayer layer) { _sortingLayer = layer; }
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

private:
    engine::SortingLayer _sortingLayer;
    int _sortingOrder = 0;
};

/// Keeps the renderers on and under its object together, so that two characters never interleave.
/// Among themselves they sort as usual.
class SortingGroup : public Sorted {
private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace tarvelo::engine
