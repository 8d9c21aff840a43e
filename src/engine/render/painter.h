#pragma once

#include <optional>
#include <span>

#include "engine/core/pose.h"
#include "engine/render/draw_list.h"

namespace tarvelo::engine {

class Sprite;
struct AtlasRegion;

/// How a picture is coloured: its white becomes `Light` and its black `Dark`.
struct Paint {
    Color Light = Color::White();
    Color Dark = Color::Black();
    bool IsAdditive = false;
};

struct MeshVertex {
    Vec2 Position;
    Vec2 Uv;  // 0..1 across the picture, y up
    engine::Color Color{};
};

/// Adds shapes to a `DrawList`. It is a small value: to draw in another space, through a clip or faded,
/// make another from it. Shapes outside the clip are dropped.
class Painter {
public:
    /// Draws in screen pixels.
    explicit Painter(DrawList& list) : _list(&list), _clip{{}, list.ScreenSize} {}

    /// Draws in a space that `toCurrent` maps into this one's.
    Painter In(const Affine& toCurrent) const {
        Painter painter = *this;
        painter._toScreen = _toScreen * toCurrent;
        return painter;
    }

    /// Draws only inside that rectangle of this one's space (or the upright box around it).
    Painter ClippedTo(const Rect& area) const;
    Painter Faded(float alpha) const { return Tinted(Color::White().WithAlpha(alpha)); }
    Painter Tinted(Color tint) const;
    Painter Masked(Masking masking) const;

    const Affine& ToScreen() const { return _toScreen; }

    /// Whether a shape within that rectangle of this space could show. When not, no shape inside it would be drawn.
    bool MayShow(const Rect& area) const;

    /// Faded so far that nothing would show.
    bool IsClear() const { return _tint.A <= 0; }

    /// `part` selects from the picture in fractions, y up.
    void Quad(const AtlasRegion& picture, const Rect& area, const Paint& paint,
              const Rect& part = {{0, 0}, {1, 1}}) const;

    /// Keeps the sprite's border at its size, `unitsPerPixel`, and stretches the rest.
    void NineSlice(const Sprite& sprite, const Rect& area, float unitsPerPixel, const Paint& paint) const;

    /// Repeats the sprite from the area's top left.
    void Tiled(const Sprite& sprite, const Rect& area, float unitsPerPixel, const Paint& paint) const;

    /// Three vertices a triangle.
    void Triangles(const AtlasRegion& picture, std::span<const MeshVertex> vertices, const Paint& paint) const;

    /// Draws into the same list, in the same space, clip, tint and masking, to the bit: what it drew before, it
    /// would draw again exactly.
    bool IsSameAs(const Painter& other) const;

    /// How many vertices the list holds: what is drawn next comes after them.
    std::size_t VertexCount() const { return _list->Vertices.size(); }

    struct Drawn {
        int Page;
        std::span<const DrawList::Vertex> Vertices;
    };

    /// The vertices from `first` on, if they all went to the last batch: a copy of them can be drawn again by
    /// `Repeat`. They are valid until the next shape.
    std::optional<Drawn> DrawnSince(std::size_t first) const;

    /// Adds vertices that a painter the same as this one drew on that page.
    void Repeat(const Drawn& drawn) const;

private:
    /// Most shapes go on in the batch of the one before.
    void Extend(int page, int vertexCount) const {
        std::vector<DrawList::Batch>& batches = _list->Batches;
        if (batches.empty() || batches.back().Page != page || batches.back().Clip != _clip ||
            batches.back().Masking != _masking) {
            StartBatch(page);
        }
        batches.back().VertexCount += vertexCount;
    }
    void StartBatch(int page) const;

    DrawList* _list;
    Affine _toScreen;
    Rect _clip;
    Color _tint;
    Masking _masking = Masking::None;
};

}  // namespace tarvelo::engine
