/*
 * Hands its points to DrawAlong, either as they are or in its own space.
 */
#include "engine/particles/line_renderer.h"

#include "engine/content/fields.h"
#include "engine/render/painter.h"

namespace tarvelo::engine {

void LineRenderer::Describe(Fields& fields) {
    // Adds to the base's fields, not replacing them.
    Ribbon::Describe(fields);
    fields.Optional("points", Points);
    fields.Optional("local", _isLocal);
}

void LineRenderer::Draw(const Painter& world) { DrawAlong(_isLocal ? InOwnSpace(world) : world, Points); }

}  // namespace tarvelo::engine
