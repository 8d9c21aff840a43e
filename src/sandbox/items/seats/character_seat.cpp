/*
 * Keeps track of a seat's occupant and asks them to leave on demand. Vacate does not clear the
 * seat itself; that happens when RemoveCharacter is called.
 */
#include "sandbox/items/seats/character_seat.h"

#include "sandbox/characters/character.h"

namespace tarvelo::sandbox {

using namespace engine;

void CharacterSeat::PlaceCharacter(BaseCharacter& character, PuppetMaster2D& /*puppet*/, float /*duration*/) {
    _currentCharacter = dynamic_cast<Character*>(&character);
}

void CharacterSeat::RemoveCharacter(float /*duration*/) {
    // A derived seat that needs the occupant must read it before it calls this.
    _currentCharacter = nullptr;
    OnRemoveCharacter(*this);
}

void CharacterSeat::Vacate() const {
    if (_currentCharacter) _currentCharacter->OnStateAutoExit();
}

void BackpackPlace::Vacate() const {
    if (IsBusy()) CurrentCharacter()->ThrowOutWeapon();
}

}  // namespace tarvelo::sandbox
