#pragma once

#include "engine/core/ref.h"

namespace tarvelo::sandbox {

class BaseCharacter;
class CharacterAnimator;
class PuppetMaster2D;
class StandingSystem;

/// The parts of a character that its states work.
struct PuppetRig {
    engine::Ref<BaseCharacter> Character;
    engine::Ref<PuppetMaster2D> PuppetMaster;
    engine::Ref<sandbox::StandingSystem> StandingSystem;
    engine::Ref<CharacterAnimator> Animator;
};

}  // namespace tarvelo::sandbox
