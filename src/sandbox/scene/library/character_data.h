/*
 * The catalogue entry for a unit: its constructor fixes the category, and its own numbers start at
 * zero.
 */
#pragma once

#include "sandbox/scene/library/base_data.h"

namespace tarvelo::sandbox {

struct CharacterData : BaseData {
    int KillReward = 0;  // coins
    int Health = 0;
    float Speed = 0;
    float StayStateEnterDelay = 0;
    float SeatDownDuration = 0;

    CharacterData() : BaseData(ChooseType::Unit) {}

    void Describe(engine::Fields& fields) override;
};

}  // namespace tarvelo::sandbox
