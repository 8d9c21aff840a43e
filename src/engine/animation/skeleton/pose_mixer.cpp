/*
 * Mixes clips into offsets and factors for each bone, and writes them over the rest pose taken at
 * construction. Within a layer, `Add` works against the sum of the layers beneath; `EndLayer`
 * makes the total the new base, and `Apply` writes it out and clears it for the next pose.
 * Pictures and visibility are not mixed: the last clip added with enough weight and a key by that
 * time wins.
 */
#include "engine/animation/skeleton/pose_mixer.h"

#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"

namespace tarvelo::engine {
namespace {

// What changes in steps cannot be mixed, so it follows the clip that has the greater say.
constexpr float WeightToShowSteps = 0.5F;

constexpr std::size_t Index(Channel channel) { return static_cast<std::size_t>(channel); }

}  // namespace

Ref<GameObject> FindBone(GameObject& root, std::string_view name) {
    std::vector<Ref<GameObject>> queue{root};
    // Breadth first. The queue grows while it is walked, so it is walked by index, which stays
    // valid when the vector reallocates.
    for (std::size_t i = 0; i < queue.size(); ++i) {
        if (const Ref<GameObject> bone = queue[i]->Find(name)) return bone;
        for (const Ref<GameObject>& child : queue[i]->Children()) queue.push_back(child);
    }
    return nullptr;
}

PoseMixer::PoseMixer(GameObject& root, const ClipSet& clips) {
    // `_bones` keeps the order of `clips.Bones`, as `Add` looks bones up by that index.
    for (const std::string& name : clips.Bones) {
        const Ref<GameObject> object = FindBone(root, name);
        if (!object) throw std::runtime_error(fmt::format("the clips move a bone \"{}\" that is not there", name));

        const Ref<SpriteRenderer> renderer = object->GetComponent<SpriteRenderer>();
        _bones.push_back({object, renderer, object->LocalPosition(), object->LocalAngle(), object->LocalScale(),
                          renderer ? renderer->Alpha() : 1, object->IsActiveSelf()});
    }
}

void PoseMixer::Add(const AnimationClip& clip, float time, float weight) {
    for (const BoneMotion& motion : clip.Motions) {
        Bone& bone = _bones[motion.Bone];
        for (const auto& [channel, curve] : motion.Curves) {
            // Measured from the layers beneath, so weight that is missing leaves their value in
            // place: 20 beneath, with clips at 0 and 40 weighing 0.25 and 0.5, gives 20 - 5 + 10 =
            // 25.
            bone.Mixed[Index(channel)] += (curve.Evaluate(time) - bone.Beneath[Index(channel)]) * weight;
            bone.Animated |= 1U << Index(channel);
        }
        if (weight < WeightToShowSteps) continue;
        if (const auto picture = motion.Picture.At(time)) bone.Picture = picture;
        if (const auto isVisible = motion.IsVisible.At(time)) bone.IsVisible = isVisible;
    }
}

void PoseMixer::EndLayer() {
    for (Bone& bone : _bones) bone.Beneath = bone.Mixed;
}

void PoseMixer::Apply() {
    for (Bone& bone : _bones) {
        if (bone.Object) {
            ApplyChannels(bone);
            ApplySteps(bone);
        }
        bone.Beneath = bone.Mixed = AtRest;
        bone.AnimatedBefore = std::exchange(bone.Animated, 0);
        bone.Picture.reset();
        bone.IsVisible.reset();
    }
}

void PoseMixer::ApplyChannels(Bone& bone) {
    const auto isDriven = [&bone](Channel channel) {
        // A channel that was driven in the pose before but not in this one is written once more,
        // at its rest value, and then left to other code.
        return ((bone.Animated | bone.AnimatedBefore) >> Index(channel) & 1U) != 0;
    };
    const auto mixed = [&bone](Channel channel) { return bone.Mixed[Index(channel)]; };
    GameObject& object = *bone.Object;

    // Starts from the present value, so an axis that no clip drives keeps what code gave it.
    Vec2 position = object.LocalPosition();
    if (isDriven(Channel::X)) position.X = bone.RestPosition.X + mixed(Channel::X);
    if (isDriven(Channel::Y)) position.Y = bone.RestPosition.Y + mixed(Channel::Y);
    object.SetLocalPosition(position);

    Vec2 scale = object.LocalScale();
    if (isDriven(Channel::ScaleX)) scale.X = bone.RestScale.X * mixed(Channel::ScaleX);
    if (isDriven(Channel::ScaleY)) scale.Y = bone.RestScale.Y * mixed(Channel::ScaleY);
    object.SetLocalScale(scale);

    if (isDriven(Channel::Angle)) object.SetLocalAngle(bone.RestAngle + mixed(Channel::Angle));
    if (isDriven(Channel::Alpha) && bone.Renderer) bone.Renderer->SetAlpha(bone.RestAlpha * mixed(Channel::Alpha));
}

void PoseMixer::ApplySteps(Bone& bone) {
    if (bone.Renderer && (bone.Picture || bone.HasOtherPicture)) {
        // Noted only now, as a skin may have changed it since the start.
        if (!bone.HasOtherPicture) bone.RestPicture = bone.Renderer->Sprite();
        // With no picture in this pose the one from rest returns, and the flag drops so that it is
        // restored just once.
        bone.Renderer->SetSprite(bone.Picture.value_or(bone.RestPicture));
        bone.HasOtherPicture = bone.Picture.has_value();
    }
    if (bone.IsVisible || bone.HasOtherVisibility) {
        bone.Object->SetActive(bone.IsVisible.value_or(bone.IsVisibleAtRest));
        bone.HasOtherVisibility = bone.IsVisible.has_value();
    }
}

}  // namespace tarvelo::engine
