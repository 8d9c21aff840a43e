/*
 * Runs a shock as a coroutine: a random wait, a flash of the skeleton, then a return to the stored
 * look. `Construct` stores that look and must come before the first shock. During the flash each
 * bone gives off smoke and may burn a mark or cost health. Restoring the look also lets the flesh
 * generators uncover what the burns have opened.
 */
#include "sandbox/characters/health/electro_damager.h"

#include "engine/content/content_library.h"
#include "engine/content/fields.h"
#include "engine/core/random.h"
#include "engine/particles/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "sandbox/characters/gore/destruction_part_generator.h"
#include "sandbox/characters/health/health_component.h"
#include "sandbox/core/brightness.h"
#include "sandbox/items/destruction/destructable_data.h"
#include "sandbox/items/destruction/stamp.h"

namespace tarvelo::sandbox {

using namespace engine;

namespace {

constexpr std::size_t DamageFactor = 4;  // one bone in so many costs health
constexpr int DestructorFactor = 3;      // and one in so many is burnt

constexpr float MaxDelay = 0.3F;
constexpr float MinFlash = 0.1F;
constexpr float MaxFlash = 0.25F;
constexpr float Darkening = 0.3F;

// Percent of the full health.
constexpr int LightBurnsBelow = 80;
constexpr int HeavyBurnsBelow = 45;
constexpr int CharredBelow = 5;

}  // namespace

SpriteData SpriteData::Of(const SpriteRenderer& sprite) {
    return {sprite.Color(), sprite.DarkPoint(), sprite.Object().IsActiveSelf(), sprite.SortingOrder()};
}

void SpriteData::Describe(Fields& fields) {
    fields.Optional("color", Color);
    fields.Optional("darkPoint", DarkPoint);
    fields.Optional("hasActive", HasActive);
    fields.Optional("numberLayer", NumberLayer);
}

void SpriteData::ApplyTo(SpriteRenderer& sprite) const {
    sprite.SetColor(Color);
    sprite.SetDarkPoint(DarkPoint);
    sprite.SetSortingOrder(NumberLayer);
    sprite.Object().SetActive(HasActive);
}

void ElectroDamager::Describe(Fields& fields) {
    fields.Required("bones", _bones);
    fields.Required("targetSpriteData", _targetSpriteData);
    fields.Required("healthComponent", _healthComponent);
    fields.Required("particleSmoke", _particleSmoke);
    fields.Required("stamp", _stamp);
    fields.Required("dataLow", _dataLow);
    fields.Required("dataHigh", _dataHigh);
}

void ElectroDamager::Construct(std::vector<Ref<SpriteRenderer>> spriteRenderers,
                               std::vector<Ref<DestructionPartGenerator>> destructionPartGenerators) {
    _spriteRenderers = std::move(spriteRenderers);
    _destructionPartGenerators = std::move(destructionPartGenerators);
    CreateDefaultSettings();
}

void ElectroDamager::OnDamageStoped() {
    // A shock that is running goes on to its end.
    SetDefaultSettings();
    // Restoring can uncover flesh or blacken bones, so the look is stored afresh only afterwards.
    CreateDefaultSettings();
}

void ElectroDamager::OnElectroDamaged(int damage) {
    if (!_current) _current = StartCoroutine(Shock(damage));
}

Routine ElectroDamager::Shock(int damage) {
    // The wait is up to 0.3 seconds and the flash 0.1 to 0.25, so a shock asks for at most 0.55
    // seconds of waiting.
    co_await Seconds(Random().Range(0.0F, MaxDelay));
    SetTargetSettings(damage);
    co_await Seconds(Random().Range(MinFlash, MaxFlash));
    SetDefaultSettings();
}

void ElectroDamager::CreateDefaultSettings() {
    _spriteDatas.clear();
    _upperSpriteDatas.clear();
    for (const Ref<SpriteRenderer>& bone : _bones) _spriteDatas.push_back(SpriteData::Of(*bone));
    for (const Ref<SpriteRenderer>& sprite : _spriteRenderers) {
        if (sprite) _upperSpriteDatas.push_back({sprite, sprite->Color()});
    }
}

void ElectroDamager::SetTargetSettings(int damage) {
    // The look was taken earlier, and a limb may have gone since.
    for (const auto& [sprite, color] : _upperSpriteDatas) {
        // Darkened from the stored colour, not the current one, so repeated shocks do not add up:
        // a brightness of 0.8 goes to 0.5 each time.
        if (sprite) sprite->SetColor(WithBrightness(color, Brightness(color) - Darkening));
    }
    for (const Ref<SpriteRenderer>& bone : _bones) _targetSpriteData.ApplyTo(*bone);

    // After the look is complete, as any of this may end the shock.
    for (std::size_t i = 0; i < _bones.size(); ++i) {
        const Vec2 point = _bones[i]->Object().ToWorld(_bones[i]->LocalBounds().Centre());
        _particleSmoke->Object().SetPosition(point);
        _particleSmoke->Emit(1);
        SetDamageToHealth(damage, i, point);
    }
}

void ElectroDamager::SetDamageToHealth(int damage, std::size_t i, Vec2 bonePoint) {
    // This count runs on from shock to shock, so the marks move about. With five bones, the first
    // shock marks index 2 and the second marks 0 and 3.
    if (++_destructionDamageCount % DestructorFactor == 0) DamageToSprite(bonePoint);
    // The index starts afresh with each shock, so the same bones cost health: with five bones, 0
    // and 4 do, and a damage of 10 is applied twice.
    if (i % DamageFactor == 0) _healthComponent->ApplyDamage(damage);
}

void ElectroDamager::SetDefaultSettings() {
    for (const auto& [sprite, color] : _upperSpriteDatas) {
        if (sprite) sprite->SetColor(color);
    }
    // The stored looks match the bones by index, so the order of `_bones` must not change in
    // between.
    for (std::size_t i = 0; i < _spriteDatas.size() && i < _bones.size(); ++i) _spriteDatas[i].ApplyTo(*_bones[i]);

    // Comes after the looks are restored, since a stored look may be inactive and would hide a
    // bone that a generator had just uncovered.
    for (const Ref<DestructionPartGenerator>& generator : _destructionPartGenerators) {
        if (generator) generator->OnDamaged();
    }
    // Has to be last, or the restored colours would cover the black.
    if (IsHealthBelow(CharredBelow)) SetDamagedBones();
}

void ElectroDamager::DamageToSprite(Vec2 point) const {
    // With a full health of 200, there is no mark at 160 or more, a light one from 90 up to 160,
    // and a heavy one below 90.
    if (IsHealthBelow(LightBurnsBelow)) _stamp->Execute(IsHealthBelow(HeavyBurnsBelow) ? _dataHigh : _dataLow, point);
}

void ElectroDamager::SetDamagedBones() const {
    for (const Ref<SpriteRenderer>& bone : _bones) bone->SetColor(Color::Black());
}

bool ElectroDamager::IsHealthBelow(int percent) const {
    return _healthComponent->Health() < percent * (_healthComponent->MaxHealth() / 100);
}

}  // namespace tarvelo::sandbox
