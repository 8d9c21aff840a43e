/*
 * Paints a group of sprites in the damage colour and back again, ignoring requests while a flash
 * is under way.
 */
#include "modes/pellix/enemies/sprite_blinker.h"

#include "engine/content/fields.h"
#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"

namespace tarvelo::pellix {

using namespace engine;

namespace {

constexpr float Duration = 0.1F;
constexpr float Cooldown = 0.3F;

}  // namespace

void SpriteBlinker::Describe(Fields& fields) { fields.Optional("damageColor", _damageColor); }

void SpriteBlinker::OnCreate() {
    _sprites = Object().GetComponentsInChildren<SpriteRenderer>();
    // This one colour is later restored to all the sprites, and at(0) throws if there are none.
    _default = _sprites.at(0)->Color();
}

void SpriteBlinker::Blink() {
    if (!_current) _current = StartCoroutine(Flash());
}

Routine SpriteBlinker::Flash() {
    Paint(_damageColor);
    co_await RealSeconds(Duration);
    Paint(_default);
    // The pause belongs to the routine, so a full cycle lasts 0.1 + 0.3 = 0.4 seconds.
    co_await RealSeconds(Cooldown);
}

void SpriteBlinker::Paint(Color color) const {
    for (const auto& sprite : _sprites) sprite->SetColor(color);
}

}  // namespace tarvelo::pellix
