/*
 * Computes poses on demand. The local position, angle, scale and half turn are what is stored, and
 * the world pose is a cache derived from them and the parent. Setters mark the cache stale down
 * the tree, and the next read rebuilds it from the nearest fresh ancestor down. World setters
 * convert to local values first, so they depend on the parent's pose.
 */
#include <stdexcept>

#include "engine/core/game_object.h"

namespace tarvelo::engine {
namespace {

void RequireFinite(Vec2 value) {
    if (!value.IsFinite()) throw std::invalid_argument("refused a pose that is not finite");
}

Vec2 MirrorOf(HalfTurn halfTurn) {
    return {halfTurn == HalfTurn::AboutY ? -1.0F : 1.0F, halfTurn == HalfTurn::AboutX ? -1.0F : 1.0F};
}

}  // namespace

void GameObject::SetLocalPosition(Vec2 position) {
    RequireFinite(position);
    if (std::exchange(_position, position) != position) MarkMoved();
}

void GameObject::SetLocalAngle(float angle) {
    RequireFinite({angle, 0});
    if (std::exchange(_angle, angle) != angle) MarkMoved();
}

void GameObject::SetLocalScale(Vec2 scale) {
    RequireFinite(scale);
    if (std::exchange(_scale, scale) != scale) MarkMoved();
}

void GameObject::SetHalfTurn(engine::HalfTurn halfTurn) {
    if (std::exchange(_halfTurn, halfTurn) != halfTurn) MarkMoved();
}

float GameObject::Z() const { return _parent != nullptr ? _parent->Z() + _z : _z; }

void GameObject::SetWorldPose(Vec2 position, float angle) {
    SetPosition(position);
    SetAngle(angle);
}

void GameObject::SetPosition(Vec2 position) {
    RequireFinite(position);
    // `SetLocalPosition` checks again, so a conversion with a result that is not finite is refused
    // too.
    SetLocalPosition(ParentPose().InversePoint(position));
}

void GameObject::SetAngle(float angle) { SetLocalAngle(LocalAngleFor(angle)); }

Pose GameObject::DrawnPose() const {
    // The nearest object with an offset wins, starting with this one; offsets further up are not
    // added.
    const GameObject* carrier = this;
    while (carrier != nullptr && !carrier->_hasDrawOffset) carrier = carrier->_parent;

    const Pose& pose = WorldPose();
    if (carrier == nullptr) return pose;

    const Vec2 centre = carrier->Position();
    const Vec2 turn = Vec2::FromAngle(carrier->_drawTurn);
    // The turn is about the carrier's centre. With the carrier at (10, 0), an offset of (1, 0) and
    // a quarter turn from x to y, an object at (12, 0) is drawn at (11, 2).
    return {centre + carrier->_drawOffset + (pose.Position - centre).TurnedBy(turn), pose.Angle + carrier->_drawTurn,
            pose.Scale, pose.Axis.TurnedBy(turn)};
}

void GameObject::SetDrawOffset(Vec2 position, float angle) {
    _hasDrawOffset = true;
    _drawOffset = position;
    _drawTurn = angle;
}

const Pose& GameObject::ParentPose() const {
    static constexpr Pose Identity;
    return _parent != nullptr ? _parent->WorldPose() : Identity;
}

float GameObject::LocalAngleFor(float worldAngle) const {
    const Pose& parent = ParentPose();
    // One mirror reverses the sense of turning and two cancel out. For a world angle of 50 under a
    // mirrored parent at 30, the local angle is -20, or 20 if this object has a half turn as well.
    const bool isReversed = parent.IsMirrored() != (_halfTurn != engine::HalfTurn::None);
    return isReversed ? parent.Angle - worldAngle : worldAngle - parent.Angle;
}

void GameObject::SetWorldScale(Vec2 scale) {
    // To get 3 under a parent scale of 2 with a mirrored axis, the inherited factor is -2 and the
    // local scale -1.5. Where the factor is 0 no local scale can help, so the old one stays.
    const Vec2 inherited = ParentPose().Scale * MirrorOf(_halfTurn);
    SetLocalScale(
        {inherited.X == 0 ? _scale.X : scale.X / inherited.X, inherited.Y == 0 ? _scale.Y : scale.Y / inherited.Y});
}

void GameObject::RefreshPose() const {
    // Must agree with `LocalAngleFor`, which undoes this sign.
    const float angle = _halfTurn == engine::HalfTurn::None ? _angle : -_angle;
    _world = ParentPose().Child(_position, angle, _scale * MirrorOf(_halfTurn));
    _isPoseStale = false;
}

void GameObject::MarkMoved() {
    // A stale pose means that everything below is stale and was told, so several moves between two
    // reads send one `OnMoved`.
    if (std::exchange(_isPoseStale, true)) return;
    if (HasHook(Hook::Moved)) {
        // Unlike `Notify`, this also reaches inactive objects. The vectors are walked in place, so
        // `OnMoved` must not add or remove components or children here.
        for (const auto& component : _components) {
            if (component->_isCreated && component->Class().Has(Hook::Moved)) component->OnMoved();
        }
    }
    for (const auto& child : _children) child->MarkMoved();
}

}  // namespace tarvelo::engine
