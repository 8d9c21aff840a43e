/*
 * Connects a brain to the character's input listener, which is handed over before InitStateMachine
 * so that the states can be built with it.
 */
#include "sandbox/characters/ai/ai_character_controll.h"

#include "engine/content/fields.h"
#include "sandbox/characters/ai/ai_base.h"

namespace tarvelo::sandbox {

using namespace engine;

void AICharacterControll::Describe(Fields& fields) { fields.Required("startAI", _startAI); }

void AICharacterControll::Init() {
    BaseCharacterControll::Init();
    // Without a listener the brain gets no state machine here.
    if (InputListener) OnEnter();
}

void AICharacterControll::OnEnter() {
    _startAI->SetupInputListener(InputListener);
    _startAI->InitStateMachine();
}

void AICharacterControll::OnExit() { _startAI->Pause(); }

}  // namespace tarvelo::sandbox
