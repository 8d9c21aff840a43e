/*
 * Turns bones towards a target and remembers the turns, so that they can be taken back. `Apply`
 * leads to `Solve`, where each kind works out its angles and hands them to `Turn`, which scales
 * them by the weight and notes what `Undo` needs.
 */
#include "engine/animation/skeleton/constraints.h"

#include "engine/animation/skeleton/animation_system.h"
#include "engine/content/fields.h"

namespace tarvelo::engine {

void Constraint::Describe(Fields& fields) {
    fields.Optional("target", _target);
    fields.Optional("weight", _weight);
}

void Constraint::Undo() {
    // Without this a partial weight would add up, frame after frame, on a bone that no clip animates.
    for (const Turned& turned : _turned) {
        // An angle that differs from the one noted after the turn has been set anew since, and is
        // kept.
        if (turned.Bone && turned.Bone->LocalAngle() == turned.After) turned.Bone->SetLocalAngle(turned.Before);
    }
    _turned.clear();
}

void Constraint::Apply() {
    if (_target && _weight > 0) Solve(*_target);
}

void Constraint::Turn(GameObject& bone, float degrees) {
    const float before = bone.LocalAngle();
    bone.SetAngle(bone.Angle() + degrees * _weight);
    _turned.push_back({bone, before, bone.LocalAngle()});
}

void Constraint::OnEnable() { Animations().Constraints.Join(*this, _seat); }

void Constraint::OnDisable() { Animations().Constraints.Leave(_seat); }

void AimConstraint::Describe(Fields& fields) {
    Constraint::Describe(fields);
    fields.Optional("axis", _axis);
}

void AimConstraint::Solve(GameObject& target) {
    const Vec2 origin = Object().Position();
    Turn(Object(), DeltaAngle((Object().ToWorld(_axis) - origin).Angle(), (target.Position() - origin).Angle()));
}

void TwoBoneIk::Describe(Fields& fields) {
    Constraint::Describe(fields);
    fields.Required("upper", _upper);
    fields.Required("lower", _lower);
    fields.Required("tip", _tip);
    fields.Optional("bendsClockwise", _bendsClockwise);
}

void TwoBoneIk::Solve(GameObject& target) {
    const Vec2 upper = _lower->Position() - _upper->Position();
    const Vec2 lower = _tip->Position() - _lower->Position();
    const Vec2 reach = target.Position() - _upper->Position();
    const float a = upper.Length();
    const float b = lower.Length();
    // A bone of no length has no direction, and would make the cosine below divide by zero.
    if (a * b < 1e-6F) return;

    // The law of cosines gives the bend; the upper bone then leans back by as much as the bend swings the tip.
    const float side = _bendsClockwise != _upper->WorldPose().IsMirrored() ? -1 : 1;
    // Clamping leaves the limb straight when the target is too far, and folded when it is too
    // near. Two bones of length 1 with a target 1 away give a cosine of -0.5, so a bend of 120
    // degrees and a swing of 60.
    const float bend =
        side * ToDegrees(std::acos(std::clamp((reach.SquaredLength() - a * a - b * b) / (2 * a * b), -1.0F, 1.0F)));
    const float swing = (Vec2{a, 0} + Vec2::FromAngle(bend) * b).Angle();

    Turn(*_upper, DeltaAngle(upper.Angle(), reach.Angle() - swing));
    Turn(*_lower, DeltaAngle(lower.Angle() - upper.Angle(), bend));
}

}  // namespace tarvelo::engine
