/*
 * Keeps the values of the collider kinds and passes changes on to the simulation. A SimCollider
 * exists only between OnEnable and OnDisable; setters, moves and hierarchy changes leave a note on
 * it, and the queries call Sync through IsInWorld before they read from it. Each kind adds its own
 * shape in Outline.
 */
#include "engine/physics/collider.h"

#include <algorithm>

#include "engine/content/fields.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/simulation/convex_parts.h"
#include "engine/physics/simulation/safe_numbers.h"
#include "engine/physics/simulation/sim_collider.h"
#include "engine/physics/simulation/simulation.h"

namespace tarvelo::engine {

// Defined here because the unique_ptr must see the whole of SimCollider to delete it, and the
// header only declares that class.
Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::Describe(Fields& fields) {
    fields.Optional("offset", _offset);
    fields.Optional("trigger", _isTrigger);
    fields.Optional("friction", _friction);
    fields.Optional("bounciness", _bounciness);
}

Ref<RigidBody> Collider::Body() const { return Object().GetComponentInParent<RigidBody>(); }

void Collider::SetTrigger(bool isTrigger) {
    if (std::exchange(_isTrigger, isTrigger) != isTrigger) Reshape();
}

void Collider::SetOffset(Vec2 offset) {
    if (std::exchange(_offset, Finite(offset)) != offset) Reshape();
}

Rect Collider::Bounds() const { return IsInWorld() ? _sim->Placed().Bounds() : Rect::Around(Object().Position(), {}); }

Vec2 Collider::ClosestPoint(Vec2 point) const {
    Finite(point);
    return IsInWorld() ? _sim->Placed().ClosestPoint(Bounded(point, MaxCoordinate)) : point;
}

std::optional<Vec2> Collider::FirstContactPoint() const {
    return IsInWorld() ? _sim->FirstContactPoint() : std::nullopt;
}

// Both sides list each other, so Ignores can ask either. Entries whose Ref has become empty are
// cleared out on the way. A collider that is switched off has no filter to renew and just keeps
// its list.
void Collider::IgnoreCollision(Collider& other, bool isIgnored) {
    if (Ignores(other) == isIgnored) return;
    for (const auto& [side, opposite] : {std::pair(this, &other), std::pair(&other, this)}) {
        const Ref<Collider> entry = opposite;
        std::erase_if(side->_ignored, [&](const Ref<Collider>& ignored) { return !ignored || ignored == entry; });
        if (isIgnored) side->_ignored.push_back(entry);
        if (side->_sim) side->_sim->Refilter();
    }
}

bool Collider::Ignores(const Collider& other) const {
    // Searches the shorter list. The comparison is strict, so with lists of 3 and 1 the call is
    // swapped once, and with equal ones not at all.
    if (_ignored.size() > other._ignored.size()) return other.Ignores(*this);
    return std::ranges::find(_ignored, &other, &Ref<Collider>::Get) != _ignored.end();
}

// There is nothing to note while switched off: OnEnable makes a new SimCollider from the collider
// as it then stands.
void Collider::Reshape() {
    if (_sim) _sim->NoteReshaped();
}

bool Collider::IsInWorld() const {
    Physics().Internals().Sync();
    return _sim && _sim->IsInWorld();
}

void Collider::OnEnable() { _sim = std::make_unique<SimCollider>(Physics().Internals(), *this); }

void Collider::OnDisable() {
    // Goes first, so that _sim is already empty when the reports reach callbacks, which may do
    // anything.
    _sim.reset();
    Physics().Internals().Reports.Deliver();
}

void Collider::OnMoved() {
    if (_sim) _sim->NoteMoved();
}

void Collider::OnHierarchyChanged() {
    if (_sim) _sim->NoteNewOwner();
}

void BoxCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields.Optional("size", _size);
}

void BoxCollider::SetSize(Vec2 size) {
    if (std::exchange(_size, Finite(size)) != size) Reshape();
}

void BoxCollider::Outline(Shape& shape) { shape.AddBox(_size); }

void CircleCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields.Optional("radius", _radius);
}

void CircleCollider::SetRadius(float radius) {
    if (std::exchange(_radius, Finite(radius)) != radius) Reshape();
}

void CircleCollider::Outline(Shape& shape) { shape.AddCircle(_radius); }

void CapsuleCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields.Optional("size", _size);
}

void CapsuleCollider::SetSize(Vec2 size) {
    if (std::exchange(_size, Finite(size)) != size) Reshape();
}

void CapsuleCollider::Outline(Shape& shape) { shape.AddCapsule(_size); }

void PolygonCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields.Optional("points", _points);
}

void PolygonCollider::SetPoints(std::vector<Vec2> points) {
    for (const Vec2 point : points) Finite(point);
    _points = std::move(points);
    // Outline splits the points only when this is empty, so the old parts would otherwise be used
    // again.
    _convexParts.clear();
    Reshape();
}

void PolygonCollider::Outline(Shape& shape) {
    if (_convexParts.empty()) _convexParts = SplitIntoConvexParts(_points, Shape::MaxCorners);
    for (const std::vector<Vec2>& part : _convexParts) shape.AddPolygon(part);
}

}  // namespace tarvelo::engine
