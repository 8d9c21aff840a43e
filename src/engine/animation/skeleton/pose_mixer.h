#pragma once

#include <array>
#include <vector>

#include "engine/animation/skeleton/clip_set.h"
#include "engine/core/ref.h"

namespace tarvelo::engine {

class GameObject;
class SpriteRenderer;

/// Adds up clips, layer over layer, and puts the result on the bones. It writes only what a clip animates, or did
/// in the pose before, so that code can move and scale the rest.
class PoseMixer {
public:
    /// Takes the bones' present pose as the rest pose. Throws when one is missing.
    PoseMixer(GameObject& root, const ClipSet& clips);

    /// The weights within a layer add up to at most 1; the remainder goes to the layers beneath.
    void Add(const AnimationClip& clip, float time, float weight);
    void EndLayer();
    void Apply();

private:
    using Channels = std::array<float, ChannelCount>;

    static constexpr Channels AtRest{0, 0, 0, 1, 1, 1};

    struct Bone {
        Ref<GameObject> Object;
        Ref<SpriteRenderer> Renderer;

        Vec2 RestPosition;
        float RestAngle;
        Vec2 RestScale;
        float RestAlpha = 1;
        bool IsVisibleAtRest;
        Sprite RestPicture{};

        Channels Beneath = AtRest;
        Channels Mixed = AtRest;
        std::optional<Sprite> Picture{};
        std::optional<bool> IsVisible{};
        unsigned Animated = 0;  // a bit for each channel
        unsigned AnimatedBefore = 0;
        bool HasOtherPicture = false;
        bool HasOtherVisibility = false;
    };

    static void ApplyChannels(Bone& bone);
    static void ApplySteps(Bone& bone);

    std::vector<Bone> _bones;
};

/// The shallowest object of that name under `root`, or the one at that path from it.
Ref<GameObject> FindBone(GameObject& root, std::string_view name);

}  // namespace tarvelo::engine
