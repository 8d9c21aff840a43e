/*
 * Answers a health change with a sound and a white flash on the skeleton. OnCreate subscribes
 * ShowHit, so the health component must be set by then.
 */
#include "sandbox/characters/toilets/toilet_hit_view.h"

#include "engine/animation/skeleton/skeleton.h"
#include "engine/animation/tweens.h"
#include "engine/content/fields.h"
#include "sandbox/characters/health/health_component.h"
#include "sandbox/items/sound/play_audio.h"

namespace tarvelo::sandbox {

using namespace engine;

namespace {

constexpr float FlashStrength = 0.85F;
constexpr float FlashDuration = 0.2F;

}  // namespace

void ToiletHitView::Describe(Fields& fields) {
    fields.Required("healthComponent", _healthComponent);
    fields.Required("skeleton", _skeleton);
    fields.Required("hitSound", _hitSound);
    fields.Required("deathSound", _deathSound);
}

void ToiletHitView::OnCreate() { _healthComponent->OnHealthChange.Subscribe(this, &ToiletHitView::ShowHit); }

void ToiletHitView::ShowHit(int health) {
    (health > 0 ? _hitSound : _deathSound)->PlaySound();

    const auto whiten = [this](float strength) { _skeleton->SetDarkPoint({strength, strength, strength, 1}); };
    // Ends the fade of an earlier hit, which would otherwise go on writing the same dark point as
    // the new one.
    Tweens().KillOwn();
    // On the real clock the flash takes the same 0.2 seconds in slow motion.
    Tweens().Between(FlashStrength, 0.0F, FlashDuration, whiten).OnClock(TimeBase::Real);
}

}  // namespace tarvelo::sandbox
