#pragma once

#include <optional>

#include "engine/render/drawing_memo.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace tarvelo::engine {

enum class DrawMode { Simple, Sliced, Tiled };

/// Draws a sprite with its pivot on the object.
class SpriteRenderer : public Renderer {
public:
    void Describe(Fields& fields) override;
    void Draw(const Painter& world) override;

    engine::Sprite Sprite() const { return _sprite; }
    void SetSprite(engine::Sprite sprite) { _sprite = sprite; }

    bool FlipX() const { return _flipX; }
    void SetFlipX(bool flip) { _flipX = flip; }
    bool FlipY() const { return _flipY; }
    void SetFlipY(bool flip) { _flipY = flip; }

    /// In the object's units; the sprite's own unless one is set. The sprite is stretched, sliced or tiled to it.
    Vec2 Size() const { return LocalBounds().Size(); }
    void SetSize(Vec2 size) { _size = size; }

    /// Before the flips.
    Rect LocalBounds() const;

    /// From the space of `LocalBounds` to the object's.
    Vec2 FlipScale() const { return {_flipX ? -1.0F : 1.0F, _flipY ? -1.0F : 1.0F}; }

protected:
    /// Draws the picture over `LocalBounds`.
    virtual void DrawPicture(const Painter& painter, const Paint& paint);

    /// What `DrawPicture` draws follows from the sprite, its size, mode, flips, paint and pose alone, so that a still
    /// sprite adds the vertices of its last drawing again.
    virtual bool HasPlainPicture() const { return true; }

private:
    void DrawShape(const Painter& world, const Paint& paint);

    engine::Sprite _sprite;
    DrawMode _mode = DrawMode::Simple;
    std::optional<Vec2> _size;
    bool _flipX = false;
    bool _flipY = false;

    /// The sprite shows only where this other one is opaque, or only where it is not. It may be disabled.
    Ref<SpriteRenderer> _mask;
    bool _showsOutsideMask = false;

    DrawingMemo _memo;
};

}  // namespace tarvelo::engine
