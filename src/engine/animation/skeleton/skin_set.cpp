/*
 * Changes a figure's sprites by the name of a skin, at creation for the one set in its fields and
 * later on request.
 */
#include "engine/animation/skeleton/skin_set.h"

#include "engine/content/fields.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/sprite_renderer.h"

namespace tarvelo::engine {

void SkinSet::Describe(Fields& fields) {
    fields.Required("skins", _skins);
    fields.Optional("skin", _skin);
}

void SkinSet::OnCreate() {
    // A copy, as `SetSkin` takes a view and assigns to `_skin` itself.
    if (!_skin.empty()) SetSkin(std::string(_skin));
}

bool SkinSet::SetSkin(std::string_view name) {
    const auto skin = _skins.find(name);
    if (skin == _skins.end()) return false;
    for (const auto& [path, sprite] : skin->second) {
        const Ref<GameObject> bone = Object().Find(path);
        const Ref<SpriteRenderer> renderer = bone ? bone->GetComponent<SpriteRenderer>() : nullptr;
        if (!renderer) {
            LogWarning("{}: skin {} names no sprite at {}", Object().Path(), name, path);
            continue;
        }
        // Bones that the new skin does not name keep the sprite they have, even one from the skin
        // before.
        renderer->SetSprite(sprite);
    }
    _skin = skin->first;
    return true;
}

}  // namespace tarvelo::engine
