#pragma once

#include "engine/core/color.h"
#include "engine/core/component.h"

namespace tarvelo::engine {

class CarvableSprite;

/// Shatters the `CarvableSprite` on its object along jagged cracks. The object itself keeps the smallest shard.
///
/// Fields: `minPoints` and `maxPoints` bound the number of shards, and `edgeColor` lines the cracks. Shards that have
/// a body once `Split` has been raised get up to `spin` degrees a second, and `burst` units a second outwards.
class Fracturer : public Component {
public:
    void Describe(Fields& fields) override;

    int MaxPoints() const { return _maxPoints; }

    /// False while it is disabled, or when too little is left to break.
    bool TryFracture();

private:
    void Scatter(const CarvableSprite& shard, Vec2 centre) const;

    int _minPoints = 5;
    int _maxPoints = 7;
    Color _edgeColor = Color::Clear();
    float _spin = 0;
    float _burst = 0;
};

}  // namespace tarvelo::engine
