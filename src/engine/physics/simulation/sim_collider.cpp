/*
 * Mirrors a collider into the broad-phase trees and, when it is solid, into Box2D fixtures. The
 * `Note` functions at most set a flag and queue the collider in `StaleColliders`; `Refresh` does
 * the work later, finding the owner first because the shape is built in that body's frame.
 * Fixtures hang on the body's handle, or on the shared `Scenery` body when there is none, so they
 * must be destroyed before `_body` changes. A set `_tree` is what being in the world means, and
 * `LeaveWorld` ends fixtures, touches and tree entry together.
 */
#include "engine/physics/simulation/sim_collider.h"

#include "engine/physics/simulation/safe_numbers.h"
#include "engine/physics/simulation/sim_body.h"
#include "engine/physics/simulation/simulation.h"

namespace tarvelo::engine {
namespace {

// Moving a whole body shifts its colliders against it by rounding, which is no reason to rebuild them.
constexpr float PoseTolerance = 2e-4F;

constexpr std::size_t UsualTouchCount = 16;

// A shift of 0.0001 passes as the same pose, one of 0.0003 does not. Turns are compared by axis,
// so angles just either side of a full turn still count as near.
bool IsSame(const Pose& a, const Pose& b) {
    const auto isNear = [](Vec2 x, Vec2 y) { return (x - y).SquaredLength() <= PoseTolerance * PoseTolerance; };
    return isNear(a.Position, b.Position) && isNear(a.Axis, b.Axis) && isNear(a.Scale, b.Scale);
}

}  // namespace

SimCollider::SimCollider(Simulation& simulation, Collider& source) : _simulation(simulation), _source(source) {
    Touches.reserve(UsualTouchCount);
    _simulation.Colliders.Join(*this, _seat);
    NoteNewOwner();
}

// The order matters: `LoseBody` queues the collider once more through `NoteNewOwner`, so the stale
// seat has to be given up last.
SimCollider::~SimCollider() {
    LeaveWorld();
    LoseBody();
    _simulation.Colliders.Leave(_seat);
    _simulation.StaleColliders.Leave(_staleSeat);
}

SimCollider& SimCollider::Of(b2Fixture& fixture) {
    return *reinterpret_cast<SimCollider*>(fixture.GetUserData().pointer);  // NOLINT(performance-no-int-to-ptr)
}

bool SimCollider::IsStatic() const { return _body == nullptr || _body->Type() == BodyType::Static; }

PlacedShape SimCollider::Placed() const { return {_shape, _body != nullptr ? _body->Placement() : NoMove}; }

Vec2 SimCollider::Sweep() const { return _body != nullptr ? _body->Sweep() : Vec2{}; }

Rect SimCollider::LooseBounds() const { return _tree->LooseBounds(_treeEntry); }

// The holder's contact list also covers other colliders on the same body, or all bodiless ones on
// `Scenery`, hence the check that one of the two fixtures is ours.
std::optional<Vec2> SimCollider::FirstContactPoint() const {
    for (const b2ContactEdge* edge = FixtureHolder().GetContactList(); edge != nullptr; edge = edge->next) {
        b2Contact& contact = *edge->contact;
        if (!contact.IsTouching() || (&Of(*contact.GetFixtureA()) != this && &Of(*contact.GetFixtureB()) != this))
            continue;
        b2WorldManifold manifold;
        contact.GetWorldManifold(&manifold);
        return FromBox2D(manifold.points[0]);
    }
    return std::nullopt;
}

bool SimCollider::MayTouch(const SimCollider& other) const {
    if (_body != nullptr && _body->IsKeptApartFrom(other._body)) return false;
    return _simulation.LayersCollide(_source.Object().Layer(), other._source.Object().Layer()) &&
           !_source.Ignores(other._source);
}

void SimCollider::NoteMoved() {
    // The solver moves a collider only along with its body.
    if (!_simulation.IsWritingPoses()) _simulation.StaleColliders.Join(*this, _staleSeat);
}

void SimCollider::NoteReshaped() {
    _needsShape = true;
    _simulation.StaleColliders.Join(*this, _staleSeat);
}

void SimCollider::NoteNewOwner() {
    _needsOwner = true;
    NoteReshaped();
}

void SimCollider::Refilter() {
    for (b2Fixture* fixture : _fixtures) fixture->Refilter();
    if (!_fixtures.empty()) FixtureHolder().SetAwake(true);
}

void SimCollider::FollowBody() {
    // An object tells of its next move only once its pose has been read.
    _source.Object().WorldPose();
    if (IsInWorld()) UpdateBounds();
}

// Destroys the fixtures while `_body` still names their holder; afterwards `FixtureHolder` would
// answer with `Scenery`.
void SimCollider::LoseBody() {
    DestroyFixtures();
    if (_body != nullptr) std::erase(std::exchange(_body, nullptr)->Colliders, this);
    NoteNewOwner();
}

void SimCollider::Refresh() {
    if (std::exchange(_needsOwner, false)) FindOwner();
    // An owner that is not simulated keeps its colliders out of the world, whereas no owner at all
    // makes them scenery. `_needsShape` stays set on this way out, so the shape is still built by
    // a later refresh.
    if (_owner && _body == nullptr) return LeaveWorld();

    const Pose pose = PoseInFrame();
    if (std::exchange(_needsShape, false) || !IsSame(pose, _builtPose)) Build(pose);
}

void SimCollider::FindOwner() {
    const Ref<RigidBody> owner = _source.Body();
    SimBody* body = SimBody::Of(owner);

    // Its exits go to the body that heard its enters.
    if (owner && body == nullptr) LeaveWorld();
    _owner = owner;
    if (body == _body) return;

    DestroyFixtures();
    if (_body != nullptr) std::erase(_body->Colliders, this);
    _body = body;
    if (_body != nullptr) _body->Colliders.push_back(this);
}

// Undoes the body's turn but not its scale, since a Box2D body has none. With the body at (10, 0)
// turned by 90 degrees and the collider's object at (10, 2), the difference (0, 2) turns back into
// (2, 0).
Pose SimCollider::PoseInFrame() const {
    const Pose& pose = _source.Object().WorldPose();
    if (_body == nullptr) return {pose.Point(_source._offset), 0, pose.Scale, pose.Axis};

    const Pose& frame = _owner->Object().WorldPose();
    const Vec2 unturn{frame.Axis.X, -frame.Axis.Y};
    const Vec2 axis = pose.Axis.TurnedBy(unturn);
    const Vec2 origin = (pose.Position - frame.Position).TurnedBy(unturn);
    return {origin + (_source._offset * pose.Scale).TurnedBy(axis), 0, pose.Scale, axis};
}

void SimCollider::Build(const Pose& pose) {
    DestroyFixtures();
    _builtPose = pose;
    _shape.Begin(pose);
    _source.Outline(_shape);

    // Ends the old touches and tree entry before `_isTrigger` changes, because that flag picks the
    // tree. A rebuild that keeps the kind keeps both.
    if (_shape.IsEmpty() || _isTrigger != _source._isTrigger) LeaveWorld();
    _isTrigger = _source._isTrigger;
    if (_shape.IsEmpty()) return;

    UpdateBounds();
    if (!_isTrigger) CreateFixtures();
}

void SimCollider::CreateFixtures() {
    b2FixtureDef definition;
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    definition.friction = NotNegative(_source._friction);
    definition.restitution = Clamp01(_source._bounciness);

    for (Shape::Piece piece : _shape.Pieces()) {
        // `piece` is a copy, so `_shape` keeps its own radius. `CreateFixture` clones the shape it
        // is given, so the copy need not outlive the loop.
        if (auto* polygon = std::get_if<b2PolygonShape>(&piece)) polygon->m_radius = b2_polygonRadius;
        definition.shape = std::visit([](const b2Shape& convex) { return &convex; }, piece);
        _fixtures.push_back(FixtureHolder().CreateFixture(&definition));
    }
    if (_body != nullptr) _body->NoteMassShifted();
    FixtureHolder().SetAwake(true);
    // Box2D leaves contacts alone while neither body is awake and movable, so sleepers beside new
    // scenery would not notice it. This relies on `Build` having set `_sweptBounds` first.
    if (IsStatic()) WakeNeighbours();
}

void SimCollider::DestroyFixtures() {
    if (_fixtures.empty()) return;
    for (b2Fixture* fixture : _fixtures) FixtureHolder().DestroyFixture(fixture);
    _fixtures.clear();
    if (_body != nullptr) _body->NoteMassShifted();
}

// Stretches the bounds back over the way come: a box from (4, 0) to (5, 1) with a sweep of (3, 0)
// is filed as (1, 0) to (5, 1).
void SimCollider::UpdateBounds() {
    const Rect bounds = Placed().Bounds();
    const Vec2 sweep = Sweep();
    _sweptBounds = bounds.Including(bounds.Min - sweep).Including(bounds.Max - sweep);

    // It is filed under its object's layer, which may have changed since.
    ColliderTree& tree = (_isTrigger ? _simulation.Triggers : _simulation.Solids).Of(_source.Object().Layer());
    if (IsInWorld() && _tree != &tree) std::exchange(_tree, nullptr)->Remove(_treeEntry);
    if (!IsInWorld()) {
        _tree = &tree;
        _treeEntry = _tree->Add(*this, _sweptBounds);
    } else if (!_tree->Move(_treeEntry, _sweptBounds, sweep)) {
        return;
    }
    _simulation.RoamingColliders.Join(*this, _roamingSeat);
}

void SimCollider::LeaveWorld() {
    DestroyFixtures();
    // Each `End` has to take its touch out of `Touches`, or this loop would not finish. The touch
    // is reported as over while it still exists.
    while (!Touches.empty()) {
        ColliderTouch& touch = *Touches.back();
        _simulation.Reports.Update(touch, false);
        touch.End();
    }
    if (IsInWorld()) std::exchange(_tree, nullptr)->Remove(_treeEntry);
    _simulation.RoamingColliders.Leave(_roamingSeat);
}

void SimCollider::WakeNeighbours() const {
    _simulation.Solids.ForEachIn(_sweptBounds, LayerMask::All(),
                                 [](SimCollider& other) { other.FixtureHolder().SetAwake(true); });
}

b2Body& SimCollider::FixtureHolder() const { return _body != nullptr ? _body->Handle() : _simulation.Scenery; }

}  // namespace tarvelo::engine
