/*
 * Turns the figure and its arm bones towards the finger, and lowers the arms after an aim.
 * Initialize records the bones' local angles as the rest pose, so it has to see them before an aim
 * turns them.
 */
#include "modes/pellix/player/character_one_hand_view.h"

#include "engine/animation/tweens.h"
#include "engine/content/fields.h"
#include "engine/core/game_object.h"

namespace tarvelo::pellix {

using namespace engine;

namespace {

constexpr float LoweringSeconds = 0.2F;

}  // namespace

void CharacterOneHandView::Describe(Fields& fields) {
    CharacterBaseView::Describe(fields);
    fields.Optional("aimAngleOffset", _aimAngleOffset);
    fields.Optional("delay", _delay);
    fields.Required("figure", _figure);
    fields.Required("rotatables", _rotatables);
}

void CharacterOneHandView::Initialize() {
    CharacterBaseView::Initialize();
    for (const Ref<GameObject>& bone : _rotatables) _offsets.push_back({bone, bone->LocalAngle()});
}

void CharacterOneHandView::StartAiming(Vec2 point) {
    // Stops a lowering that is still pending or running, which would pull against the new aim.
    Tweens().KillOwn();
    ActivateAiming();
    Aiming(point);
}

void CharacterOneHandView::Aiming(Vec2 point) {
    // A finger to the left mirrors the figure. The base view comes last, so that it reads the
    // muzzle after the bones have turned.
    _figure->SetLocalScale({Sign(point.X - _figure->Position().X), 1});
    for (const Ref<GameObject>& bone : _rotatables)
        bone->SetAngle((point - bone->Position()).Angle() - _aimAngleOffset);
    CharacterBaseView::Aiming(point);
}

void CharacterOneHandView::StopAiming(InputState state) {
    DeactivateAiming();
    // A catch leaves the arms raised.
    if (state != InputState::Catch) Tweens().DelayedCall(_delay, [this] { LowerArms(); });
}

void CharacterOneHandView::LowerArms() const {
    for (const auto& [bone, rest] : _offsets) Tweens().LocalRotate(bone, rest, LoweringSeconds);
}

}  // namespace tarvelo::pellix
