#pragma once

#include "sandbox/items/machines/machine.h"

namespace tarvelo::sandbox {

class BackpackPiston;
class EnvironmentObject;

/// A piston that is worn on the back, and works on the head. It can be put on once, and falls off when its wearer
/// is dead.
class Backpack : public Machine {
public:
    void Describe(engine::Fields& fields) override;

    bool IsAttached() const { return _isAttached; }
    void OnAttach(Character& character, CharacterSeat& place);

    bool HaveFreePlace() const override { return !_isAttached; }
    void SeatCharacter(Character& character, CharacterSeat& seat) override { OnAttach(character, seat); }

private:
    void Init() override;
    void OnDamageOn() override;
    void OnDamageOff() override;
    void OnDestroy() override;

    void StrapTo(engine::GameObject& abdomen) const;
    void OnFinish();

    engine::Ref<EnvironmentObject> _environmentObject;
    engine::Ref<BackpackPiston> _piston;
    engine::Vec2 _attachOffset;  // from the abdomen, with +x the way that the wearer faces

    engine::Ref<engine::GameObject> _parent;
    engine::Ref<Character> _currentCharacter;
    bool _isAttached = false;
};

}  // namespace tarvelo::sandbox
