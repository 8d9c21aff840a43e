#pragma once

#include <optional>
#include <span>

#include "engine/content/config.h"
#include "engine/core/component.h"

namespace tarvelo::sandbox {

struct DestructableData;

/// Carves and paints whatever carvable sprites lie under a point.
///
/// Without an angle, the data chooses between a random one and none. Where an angle can be given, a position of zero
/// stands for the stamp's own point; for that it belongs on a child that lies at its parent's origin.
class Stamp : public engine::Component {
public:
    using Data = engine::Config<DestructableData>;

    void Describe(engine::Fields& fields) override;

    void Execute(Data data, engine::Vec2 position) const;

    /// A size of zero stands for the data's.
    void Execute(Data data, engine::Vec2 size, engine::Vec2 position, std::optional<float> angle) const;

    /// The source provides the mark unless the target outranks it. The colour is always the target's.
    void Execute(Data source, Data target, engine::Vec2 position, std::optional<float> angle = {},
                 std::span<const engine::Ref<engine::GameObject>> exclusions = {}) const;

private:
    engine::Vec2 OrOwnPoint(engine::Vec2 position) const;

    engine::Vec2 _localOffset;
};

}  // namespace tarvelo::sandbox
