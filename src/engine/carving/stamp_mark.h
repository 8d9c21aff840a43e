#pragma once

#include <span>

#include "engine/core/color.h"
#include "engine/core/layer_mask.h"
#include "engine/core/pose.h"
#include "engine/core/ref.h"
#include "engine/render/sprite.h"

namespace tarvelo::engine {

class GameObject;

/// What a mark does to the picture under its shape. The alpha of the mark's colour is its strength.
enum class StampPaint {
    Cut,
    /// Brings the original picture back.
    Heal,
    /// Takes the colour off, which darkens a little more each time.
    Subtract,
    /// Takes off whatever is not the colour, which leaves a stain of it. The drawing still shows through.
    SubtractInvColor,
    /// Cuts, and leaves the rim of the cut no lighter than the colour.
    CutMinRGB,
};

/// One press of a stamp, in the world.
struct StampMark {
    StampPaint Paint = StampPaint::Cut;
    Vec2 Position{};
    Vec2 Size{1, 1};
    float Angle = 0;
    Sprite Shape{};  // only its alpha counts
    engine::Color Color{};
};

/// Where the unit square of the mark's shape lies.
Affine MarkToWorld(const StampMark& mark);

/// Marks every active `CarvableSprite` on those layers, except those on or under an excluded object.
/// A sprite that the mark itself uncovers is spared.
void StampAll(const StampMark& mark, LayerMask layers = LayerMask::All(),
              std::span<const Ref<GameObject>> exclusions = {});

}  // namespace tarvelo::engine
