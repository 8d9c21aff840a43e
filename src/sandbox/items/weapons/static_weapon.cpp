/*
 * Runs a weapon that is aimed on its mount and not carried. `_rotateObject` takes the aim angle
 * and the object rotator takes the side, while a drag swaps the drop state for a motion state
 * until `Drop` puts it back.
 */
#include "sandbox/items/weapons/static_weapon.h"

#include "engine/content/content_library.h"
#include "engine/content/fields.h"
#include "sandbox/items/weapons/rotators.h"

namespace tarvelo::sandbox {

using namespace engine;

namespace {

constexpr DragData HeavyDrag{.Damping = 10, .Linear = 7};

}  // namespace

// Set in the constructor, so that `Describe` can still read content's own drag values over these.
StaticWeapon::StaticWeapon() { _drag = HeavyDrag; }

void StaticWeapon::Describe(Fields& fields) {
    BaseWeapon::Describe(fields);
    fields.Required("defaultData", _defaultData);
    fields.Required("rotateObject", _rotateObject);
}

void StaticWeapon::OnInit() {
    if (_autoInit) _data = _defaultData;
    InitCurrent();
    _stateMachine.ChangeState(_dropState);
}

void StaticWeapon::ChangeRotation(float degrees) const { _rotateObject->SetLocalAngle(degrees); }

void StaticWeapon::ChangeLookSide(float inputX) {
    // `Rotate` returns false when the side is unchanged, so holding the stick one way does not
    // flip the visuals again.
    if (inputX != 0 && _objectRotator->Rotate(inputX > 0 ? LookSide::Right : LookSide::Left)) RotateVFX();
}

bool StaticWeapon::TryBeginDrag(Vec2 clickPoint) {
    if (!Inited() || !SelfRigidbody()) return false;

    auto drag = std::make_unique<MotionState>(SelfRigidbody(), GameComponets()->CameraConverter, _drag);
    // The grabbed point is set before `BeginDrag` enters the state.
    drag->CreateClickPoint(clickPoint);
    BeginDrag(std::move(drag));
    _onDrag();
    return true;
}

void StaticWeapon::Drop() {
    _stateMachine.ChangeState(_dropState);
    _onDrop();
}

}  // namespace tarvelo::sandbox
