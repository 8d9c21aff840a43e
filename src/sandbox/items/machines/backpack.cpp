/*
 * Straps a machine to a character's abdomen and lets its button run a piston. Attaching turns off
 * the backpack's own physics, hands the wearer to the piston and then offers the button. The
 * wearer's death undoes the strapping, but the attached flag stays set.
 */
#include "sandbox/items/machines/backpack.h"

#include "engine/content/fields.h"
#include "engine/physics/rigid_body.h"
#include "sandbox/characters/character.h"
#include "sandbox/characters/states/movement_states.h"
#include "sandbox/items/machines/backpack_piston.h"
#include "sandbox/items/props/environment_object.h"
#include "sandbox/scene/buttons/base_button.h"

namespace tarvelo::sandbox {

using namespace engine;

void Backpack::Describe(Fields& fields) {
    Machine::Describe(fields);
    fields.Required("environmentObject", _environmentObject);
    fields.Required("piston", _piston);
    fields.Required("attachOffset", _attachOffset);
}

void Backpack::Init() {
    Machine::Init();
    _environmentObject->Construct(*GameComponets());
    _parent = Object().Parent();
}

void Backpack::OnAttach(Character& character, CharacterSeat& place) {
    _isAttached = true;
    _currentCharacter = character;
    character.OnPutOnBackpack(place);
    character.OnDie().Subscribe(this, [this] { OnFinish(); });

    // StrapTo reads the look side from _currentCharacter, which must therefore be set by now.
    StrapTo(character.FindBone(CharacterBoneType::BodyAbdomen)->Object());
    _piston->Init(character);
    OfferButton();
}

void Backpack::StrapTo(GameObject& abdomen) const {
    _rigidbody->SetEnabled(false);
    Object().SetParent(abdomen, Keep::LocalPose);
    Object().SetLocalPosition(_attachOffset);
    Object().SetLocalAngle(0);

    // The backpack is mirrored with its wearer, and its button must not be.
    if (_currentCharacter->LookSide() == LookSide::Left) _damageButton->Object().SetHalfTurn(HalfTurn::AboutY);
}

void Backpack::OnDamageOn() {
    _currentCharacter->InputMovement({});
    _currentCharacter->MovementState()->DisableMovement();
    _piston->OnActivate();
}

void Backpack::OnDamageOff() {
    _piston->OnDeactivate();
    // Once damage has begun the piston can't be called back, so the wearer stays unable to move.
    if (!_piston->IsDamaging()) _currentCharacter->MovementState()->EnableMovement();
}

void Backpack::OnFinish() {
    // If the button is held, this runs OnDamageOff, which may start the piston's slow return.
    // Release then cuts that short and restores the head at once.
    RetireButton();
    _piston->Release();
    Object().SetParent(_parent);
    _rigidbody->SetEnabled(true);
}

void Backpack::OnDestroy() {
    if (!_currentCharacter) return;
    _piston->Release();
    _currentCharacter->MovementState()->EnableMovement();
}

}  // namespace tarvelo::sandbox
