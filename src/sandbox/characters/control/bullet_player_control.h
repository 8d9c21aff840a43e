#pragma once

#include "sandbox/characters/control/player_character_controll.h"

namespace tarvelo::sandbox {

class SlideInput;

/// For a character that stays where it is: a swipe aims, and lifting the finger fires one shot.
class BulletPlayerControl : public PlayerCharacterControll {
public:
    engine::Ref<SlideInput> AimInput;

    void Describe(engine::Fields& fields) override;

private:
    void UpdateInput() override;
    void ToggleAttack() override;
};

}  // namespace tarvelo::sandbox
