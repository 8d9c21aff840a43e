#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/curve.h"
#include "engine/render/sprite.h"

namespace tarvelo::engine {

class Fields;

/// What a clip can do to a bone. Position and angle add to the rest pose; scale and alpha multiply it.
enum class Channel { X, Y, Angle, ScaleX, ScaleY, Alpha };

inline constexpr std::size_t ChannelCount = 6;

/// A value that changes in steps. Before its first key it leaves things as they are at rest.
template <class T>
struct Steps {
    std::vector<std::pair<float, T>> Keys;

    std::optional<T> At(float time) const {
        std::optional<T> value;
        for (const auto& [start, key] : Keys) {
            if (start <= time) value = key;
        }
        return value;
    }
};

struct BoneMotion {
    std::size_t Bone;  // in the set's `Bones`
    std::vector<std::pair<Channel, Curve>> Curves;
    Steps<Sprite> Picture;
    Steps<bool> IsVisible;
};

/// An animation: either the motions of bones, or a blend of other clips that are laid out on a plane.
struct AnimationClip {
    struct BlendPoint {
        const AnimationClip* Source;
        Vec2 Place;
    };

    std::string Name;
    float Length = 0;  // seconds
    bool Loops = false;
    std::vector<BoneMotion> Motions;
    std::vector<BlendPoint> Blend;
};

/// The clips of one rig. The format is in docs/content.md.
struct ClipSet {
    /// Each is the name of an object under the animator, or a path from it.
    std::vector<std::string> Bones;
    std::map<std::string, AnimationClip, std::less<>> Clips;
};

void ReadValue(const Value& value, ClipSet& result);

/// A file of clips.
struct AnimationSet {
    ClipSet Content;

    void Describe(Fields& fields);
};

}  // namespace tarvelo::engine
