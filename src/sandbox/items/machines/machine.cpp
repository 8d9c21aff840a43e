/*
 * Turns button events into paired on and off calls, and manages the seats of machines that stand.
 * Presses pass through SetHeld, which drops repeats, and they count only while the button is
 * offered. A standing machine first turns upright, then takes the character in, becomes static and
 * offers the button; when a seat reports that its character has left, it undoes this.
 */
#include "sandbox/items/machines/machine.h"

#include "engine/animation/tweens.h"
#include "engine/content/fields.h"
#include "engine/physics/rigid_body.h"
#include "sandbox/characters/character.h"
#include "sandbox/scene/buttons/base_button.h"

namespace tarvelo::sandbox {

using namespace engine;

namespace {

constexpr float RightingTime = 0.3F;

}  // namespace

void Machine::Describe(Fields& fields) {
    fields.Required("rigidbody", _rigidbody);
    fields.Required("damageButton", _damageButton);
}

void Machine::Construct(sandbox::GameComponets& gameComponets) {
    // Has to be read before the base class takes the components in. It keeps a later Construct
    // from subscribing the handlers again.
    const bool isFirst = !GameComponets();
    TarveloEntity::Construct(gameComponets);
    if (isFirst) Init();
}

void Machine::Init() {
    BaseButton::ConstructAll(Object(), *GameComponets()->AudioSystem);
    _damageButton->OnDown.Subscribe(this, [this] { SetHeld(_isOffered); });
    _damageButton->OnUp.Subscribe(this, [this] { SetHeld(false); });
    _damageButton->Object().SetActive(false);
}

void Machine::SetHeld(bool isHeld) {
    if (std::exchange(_isDamageOn, isHeld) == isHeld) return;
    isHeld ? OnDamageOn() : OnDamageOff();
}

void Machine::OfferButton() {
    _isOffered = true;
    _damageButton->Object().SetActive(true);
    _damageButton->EnableButton();
}

void Machine::RetireButton() {
    if (!std::exchange(_isOffered, false)) return;
    SetHeld(false);
    _damageButton->DisableButton();
}

void StandingMachine::Describe(Fields& fields) {
    Machine::Describe(fields);
    fields.Required("seatPlaces", _seatPlaces);
    fields.Optional("lookSide", _lookSide);
}

void StandingMachine::Init() {
    Machine::Init();
    for (const Ref<CharacterSeat>& seat : _seatPlaces) {
        seat->OnRemoveCharacter.Subscribe(this, [this] { OnRemoveCharacter(); });
    }
}

bool StandingMachine::HaveFreePlace() const {
    return std::ranges::any_of(_seatPlaces, [](const Ref<CharacterSeat>& seat) { return !seat->IsBusy(); });
}

void StandingMachine::SeatCharacter(Character& character, CharacterSeat& seat) {
    Tweens().Rotate(Object(), 0, RightingTime).OnComplete([this, character = Ref<Character>(character), &seat] {
        TakeIn(character, seat);
    });
}

void StandingMachine::TakeIn(Ref<Character> character, CharacterSeat& seat) {
    // The turn takes time, in which the character may have died or the seat may have been filled,
    // so both are checked only now.
    if (!character || character->IsDead() || seat.IsBusy()) return;

    character->OnGetInSeatPlace(nullptr, seat, _lookSide, nullptr, nullptr);
    _currentCharacter = character;
    _rigidbody->SetType(BodyType::Static);
    OfferButton();
    OnSeated();
}

void StandingMachine::OnRemoveCharacter() {
    // Comes before the character is cleared, since a held button makes this run OnDamageOff, which
    // may still need CurrentCharacter.
    RetireButton();
    _currentCharacter = nullptr;
    _rigidbody->SetType(BodyType::Dynamic);
}

}  // namespace tarvelo::sandbox
