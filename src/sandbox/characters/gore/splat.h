#pragma once

#include <optional>
#include <vector>

#include "engine/render/sprite_renderer.h"

namespace tarvelo::sandbox {

enum class SplatLocation { Foreground, Background };

/// A stain of blood, with a picture, size and turn of its own each time.
class Splat : public engine::SpriteRenderer {
public:
    void Describe(engine::Fields& fields) override;
    void Draw(const engine::Painter& world) override;

    /// In the foreground it shows only over `surface`, the part of the world that it lies on.
    void Initialize(SplatLocation location, engine::Rect surface);

private:
    std::vector<engine::Sprite> _sprites;
    engine::Color _backgroundTint;
    float _minSizeMod = 0.8F;
    float _maxSizeMod = 1.5F;
    std::optional<engine::Rect> _surface;
};

}  // namespace tarvelo::sandbox
