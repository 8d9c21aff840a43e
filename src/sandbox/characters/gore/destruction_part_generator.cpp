/*
 * Uncovers a body's layers as they are carved away and turns the pieces that split off into
 * short-lived scraps. `Construct` subscribes to both carvable layers and hides all but the skin.
 * From then on the layers' own events uncover what lies beneath, and `OnDamaged` makes the same
 * checks for a caller that asks. `DisableAll` ends this for good by way of `_isGone`.
 */
#include "sandbox/characters/gore/destruction_part_generator.h"

#include "engine/carving/carvable_sprite.h"
#include "engine/carving/splitter.h"
#include "engine/content/fields.h"
#include "engine/core/random.h"
#include "engine/physics/rigid_body.h"
#include "sandbox/characters/gore/character_destruction_part.h"

namespace tarvelo::sandbox {

using namespace engine;

namespace {

// The limit itself counts as hurt: a ratio of 0.95 uncovers the next layer, 0.96 does not.
constexpr float MinDamageValue = 0.95F;  // a layer with no more than this left is hurt
constexpr float Force = 5;               // the scraps' top speed
constexpr float ScrapMass = 0.1F;

bool IsHurt(const CarvableSprite& layer) { return layer.AlphaRatio() <= MinDamageValue; }

}  // namespace

void DestructionPartGenerator::Describe(Fields& fields) {
    fields.Required("destructibleSkin", _destructibleSkin);
    fields.Required("destructibleMeat", _destructibleMeat);
    fields.Required("bone", _bone);
    fields.Required("layer", _layer);
    fields.Optional("destroyDelay", _destroyDelay);
    fields.Optional("destroyDuration", _destroyDuration);
}

void DestructionPartGenerator::Construct() {
    _destructibleSkin->Modified.Subscribe(this, &DestructionPartGenerator::OnDamagedSkin);
    _destructibleMeat->Modified.Subscribe(this, &DestructionPartGenerator::OnDamagedMeat);
    for (const Ref<CarvableSprite>& layer : {_destructibleSkin, _destructibleMeat})
        layer->Split.Subscribe(this, &DestructionPartGenerator::OnSplit);
    _destructibleMeat->Object().SetActive(false);
    _bone->SetActive(false);
}

void DestructionPartGenerator::OnDamagedSkin() {
    if (_isGone || !IsHurt(*_destructibleSkin) || _destructibleMeat->Object().IsActiveSelf()) return;
    _destructibleMeat->Object().SetActive(true);
    // The meat needs uncovering only once, so later carving of the skin need not call back here.
    _destructibleSkin->Modified.Unsubscribe(this, &DestructionPartGenerator::OnDamagedSkin);
}

void DestructionPartGenerator::OnDamagedMeat() {
    if (_isGone || !IsHurt(*_destructibleMeat) || _bone->IsActiveSelf()) return;
    _destructibleMeat->Modified.Unsubscribe(this, &DestructionPartGenerator::OnDamagedMeat);
    _bone->SetActive(true);
}

void DestructionPartGenerator::OnDamaged() {
    // The flags only spare further checks. They are set here and not by the event handlers, so
    // whether a layer already shows is still read from its object.
    if (_isGone || (_damagedSkin && _damagedMeat)) return;
    if (IsHurt(*_destructibleSkin) && !_destructibleMeat->Object().IsActiveSelf()) {
        _destructibleMeat->Object().SetActive(true);
        _damagedSkin = true;
    }
    // Checked after the skin, so one call can uncover both layers.
    if (IsHurt(*_destructibleMeat) && !_bone->IsActiveSelf()) {
        _bone->SetActive(true);
        _damagedMeat = true;
    }
}

void DestructionPartGenerator::EnableAll() {
    _destructibleMeat->Object().SetActive(true);
    _bone->SetActive(true);
}

void DestructionPartGenerator::DisableAll() {
    // Without this, a later change to a layer could bring the meat or bone back into view.
    _isGone = true;
    _destructibleSkin->Object().SetActive(false);
    _destructibleMeat->Object().SetActive(false);
    _bone->SetActive(false);
}

void DestructionPartGenerator::OnSplit(CarvableSprite& piece) const {
    GameObject& scrap = piece.Object();
    scrap.SetLayer(_layer);
    scrap.SetParent(nullptr);
    // It may have come off in the middle of a flash.
    piece.SetTint(Color::White());

    const Ref<RigidBody> body = scrap.AddComponent<RigidBody>();
    body->SetMass(ScrapMass);
    // The direction is random and the speed lies between 0 and `Force`: a pick of (0.6, 0) gives
    // (3, 0).
    body->SetVelocity(Random().InsideUnitCircle() * Force);
    // A scrap is not to be cut up further while it fades.
    DestroyComponent(scrap.GetComponent<Splitter>());
    scrap.AddComponent<CharacterDestructionPart>()->AutoDestroy(_destroyDelay, _destroyDuration);
}

}  // namespace tarvelo::sandbox
