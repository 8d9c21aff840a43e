/*
 * Tints the sprites with the damage colour for 0.1 seconds, restores a colour, then waits another
 * 0.3. One coroutine covers both spans, and `_current` keeps a second from starting beside it.
 */
#include "sandbox/characters/health/ragdoll_blinker.h"

#include "engine/carving/carvable_sprite.h"
#include "engine/content/fields.h"

namespace tarvelo::sandbox {

using namespace engine;

namespace {

constexpr float Duration = 0.1F;
constexpr float Cooldown = 0.3F;

}  // namespace

void RagdollBlinker::Describe(Fields& fields) {
    fields.Optional("sprites", _sprites);
    fields.Optional("damageColor", _damageColor);
    fields.Optional("default", _default);
}

void RagdollBlinker::OnCreate() {
    if (!_sprites.empty()) return;
    // Inactive layers are taken too, so one that is uncovered later also flashes.
    const auto layers = Object().GetComponentsInChildren<CarvableSprite>(Inactive::Include);
    _sprites.assign(layers.begin(), layers.end());
}

void RagdollBlinker::Blink() { StartFlash(_default); }

// The colour is read before the tint goes on. A call in mid-flash reads the damage colour, but
// `StartFlash` ignores it.
void RagdollBlinker::BlinkNoColorChange() { StartFlash(_sprites.at(0)->Color()); }

void RagdollBlinker::StartFlash(Color after) {
    if (!_current) _current = StartCoroutine(Flash(after));
}

Routine RagdollBlinker::Flash(Color after) {
    Tint(_damageColor);
    co_await RealSeconds(Duration);
    Tint(after);
    co_await RealSeconds(Cooldown);
}

void RagdollBlinker::Tint(Color color) const {
    for (const Ref<SpriteRenderer>& sprite : _sprites) {
        if (sprite) sprite->SetTint(color);
    }
}

}  // namespace tarvelo::sandbox
