/*
 * On creation, overwrites the size of the sprite renderers and box colliders found on and under
 * the object.
 */
#include "modes/pellix/levels/sprite_stretcher.h"

#include "engine/content/fields.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"

namespace tarvelo::pellix {

using namespace engine;

void SpriteStretcher::Describe(Fields& fields) { fields.Optional("size", _size); }

void SpriteStretcher::OnCreate() {
    // Unit scale comes first, or it would multiply the size: scale 2 with size 3 would show as 6.
    Object().SetLocalScale({1, 1});
    for (const auto& sprite : Object().GetComponentsInChildren<SpriteRenderer>()) sprite->SetSize(_size);
    for (const auto& box : Object().GetComponentsInChildren<BoxCollider>()) box->SetSize(_size);
}

}  // namespace tarvelo::pellix
