#pragma once

#include "sandbox/characters/control/base_character_controll.h"

namespace tarvelo::sandbox {

class AIBase;

/// Hands the character under it to a brain. Without a character the brain stays idle.
class AICharacterControll : public BaseCharacterControll {
public:
    void Describe(engine::Fields& fields) override;

    void Init() override;
    void OnEnter() override;
    void OnExit() override;

private:
    engine::Ref<AIBase> _startAI;
};

}  // namespace tarvelo::sandbox
