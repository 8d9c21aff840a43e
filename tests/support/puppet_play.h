#pragma once

#include "sandbox/characters/character.h"
#include "sandbox/characters/puppet/standing_system.h"
#include "support/sandbox_play.h"

namespace tarvelo {

/// The free map, with ways to put people on it and to look at them.
class PuppetPlay : public SandboxPlay {
protected:
    /// A man from the library, with his hips that high over the ground. Nothing is paid.
    static engine::Ref<sandbox::Character> DropMan(float x, float height);

    /// Waits until he can be taken over.
    engine::Ref<sandbox::Character> StandMan(float x = 0);
    void TakeControl(const sandbox::Character& character);

    static engine::Vec2 Chest(const sandbox::Character& character);
    static engine::GameObject& Body(const sandbox::Character& character, sandbox::CharacterBoneType type);
    static sandbox::StandingSystem& Standing(const sandbox::Character& character);

    /// Upright, on straight legs, on ground at that height.
    static ::testing::AssertionResult Stands(const sandbox::Character& character, float ground = GroundY);

    /// No joint has come apart.
    static ::testing::AssertionResult IsIntact(const sandbox::Character& character);
};

}  // namespace tarvelo
