/*
 * Puts ragdoll characters into the sandbox and judges their pose. DropMan creates one at a height
 * of choice, and StandMan builds on it by starting at hip height and waiting for him to settle.
 * Stands and IsIntact then return assertion results that carry the measured values, so a failed
 * test shows how far off the body was.
 */
#include "support/puppet_play.h"

#include "engine/physics/joint.h"
#include "engine/physics/rigid_body.h"
#include "sandbox/characters/control/controll_interlayer.h"
#include "sandbox/scene/spawning/spawn_objects.h"

namespace tarvelo {

using namespace engine;
using namespace sandbox;

namespace {

constexpr std::string_view ManId = "f08cf0d4-d540-43ca-91fb-f4034321eda5";
constexpr float HipHeight = 1.04F;
constexpr float ChestHeight = 1.7F;

}  // namespace

Ref<Character> PuppetPlay::DropMan(float x, float height) {
    const Ref<GameObject> man = Find<SpawnObjects>()->Create(ChooseType::Unit, ManId);
    // The height is that of the object's own origin above the ground line, not of the feet.
    man->SetPosition({x, GroundY + height});
    return man->GetComponent<Character>();
}

Ref<Character> PuppetPlay::StandMan(float x) {
    const Ref<Character> man = DropMan(x, HipHeight);
    player.Wait(1.1);
    return man;
}

void PuppetPlay::TakeControl(const Character& character) {
    character.Object().GetComponent<ControllInterlayer>()->StartControll();
    player.Wait(0.5);
}

Vec2 PuppetPlay::Chest(const Character& character) { return character.CameraFollowPoint()->Position(); }

GameObject& PuppetPlay::Body(const Character& character, CharacterBoneType type) {
    // The result of the search is dereferenced unchecked, so the character must have a bone of
    // that type.
    return (*std::ranges::find(character.Bones(), type, [](const auto& bone) { return bone->Type(); }))->Object();
}

StandingSystem& PuppetPlay::Standing(const Character& character) {
    return *character.Object().GetComponent<StandingSystem>();
}

::testing::AssertionResult PuppetPlay::Stands(const Character& character, float ground) {
    const float height = Chest(character).Y - ground;
    const float lean = DeltaAngle(0, Body(character, CharacterBoneType::BodyUp).Angle());
    const StandingState state = Standing(character).State();
    // All three have to hold, since a man may be at the right height while falling. Measured from
    // `ground`, a chest at 1.74 passes and one at 1.76 does not; a lean counts the same to either
    // side.
    if (state == StandingState::Active && std::abs(height - ChestHeight) < 0.05F && std::abs(lean) < 8) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << EnumName(state) << ", chest at " << height << ", leaning " << lean;
}

::testing::AssertionResult PuppetPlay::IsIntact(const Character& character) {
    constexpr float LongestBone = 0.5F;
    for (const Ref<CharacterBone>& bone : character.Bones()) {
        const Ref<HingeJoint> hinge = bone->Object().GetComponent<HingeJoint>();
        // A bone without a hinge hangs on nothing, so there is no distance to check.
        if (!hinge) continue;
        // Measured between the positions of the two bodies, not at the joint's anchors. Over 0.5
        // the limb counts as pulled apart, and the first such bone is reported.
        const float span = (bone->Object().Position() - hinge->ConnectedBody()->Object().Position()).Length();
        if (span > LongestBone)
            return ::testing::AssertionFailure() << bone->Object().Name() << " is " << span << " away";
    }
    return ::testing::AssertionSuccess();
}

}  // namespace tarvelo
