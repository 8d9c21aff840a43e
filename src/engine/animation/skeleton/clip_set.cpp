/*
 * Turns the clips of a content value into curves and steps that can be evaluated by time. The
 * clips of a set share one list of bone names, and a motion stores an index into it. A clip's loop
 * flag and length are settled first, then its blend, and last its bones, since the placing of keys
 * depends on the length and on whether the clip loops.
 */
#include "engine/animation/skeleton/clip_set.h"

#include <algorithm>

#include "engine/content/fields.h"

namespace tarvelo::engine {
namespace {

/// `[[time, value], ...]`, or plain values that are spread evenly over the clip, or one value for all of it.
std::vector<std::pair<float, Value>> ReadKeys(const Value& value, const AnimationClip& clip) {
    if (!value.IsList()) return {{0, value}};

    const std::vector<Value> items = value.Items();
    if (items.empty()) value.Expected("at least one key");
    // A looping clip leaves a gap after its last value, before the first comes round again;
    // without a loop the last value falls on the end. With a length of 1, five values lie 0.25
    // apart without a loop, and 0.2 apart with one, the last at 0.8. The lower bound of 1 avoids a
    // division by zero for a single value.
    const float spacing =
        clip.Length / static_cast<float>(std::max<std::size_t>(items.size() - (clip.Loops ? 0 : 1), 1));

    std::vector<std::pair<float, Value>> keys;
    for (const Value& item : items) {
        if (!item.IsList()) {
            keys.emplace_back(spacing * static_cast<float>(keys.size()), item);
        } else if (const std::vector<Value> pair = item.Items(); pair.size() == 2) {
            keys.emplace_back(pair[0].As<float>(), pair[1]);
        } else {
            item.Expected("[time, value]");
        }
        const float time = keys.back().first;
        if (keys.size() > 1 && time <= keys[keys.size() - 2].first) item.Fail("the times of keys must rise");
        // The slight excess allows for rounding in `spacing` times the index, which may put the
        // last key just past the end.
        if (time < 0 || time > clip.Length * 1.0001F) item.Fail("the key lies outside the clip");
    }
    return keys;
}

Curve ReadCurve(const Value& value, const AnimationClip& clip) {
    std::vector<Vec2> keys;
    for (const auto& [time, key] : ReadKeys(value, clip)) keys.push_back({time, key.As<float>()});
    if (!clip.Loops || keys.size() == 1) return Curve(keys);

    // With the neighbouring passes on both sides, the curve runs through the seam as smoothly as anywhere.
    if (keys.back().X - keys.front().X >= clip.Length) keys.pop_back();
    // A last key one whole length after the first is gone by now, as it would share its time with
    // the first key of the next pass. For a length of 1, keys at 0, 0.5 and 1 become 0 and 0.5,
    // and the passes run from -1 to 2.5.
    std::vector<Vec2> passes;
    for (const float shift : {-clip.Length, 0.0F, clip.Length, 2 * clip.Length}) {
        for (const Vec2 key : keys) passes.push_back({key.X + shift, key.Y});
    }
    return Curve(passes);
}

template <class T>
Steps<T> ReadSteps(const Value& value, const AnimationClip& clip) {
    Steps<T> steps;
    for (const auto& [time, key] : ReadKeys(value, clip)) steps.Keys.emplace_back(time, key.template As<T>());
    return steps;
}

BoneMotion ReadMotion(const Value& value, const AnimationClip& clip, std::vector<std::string>& bones) {
    static const std::map<std::string, std::vector<Channel>> channels{
        {"x", {Channel::X}},           {"y", {Channel::Y}},           {"angle", {Channel::Angle}},
        {"scaleX", {Channel::ScaleX}}, {"scaleY", {Channel::ScaleY}}, {"scale", {Channel::ScaleX, Channel::ScaleY}},
        {"alpha", {Channel::Alpha}},
    };
    BoneMotion motion{static_cast<std::size_t>(std::ranges::find(bones, value.Key()) - bones.begin())};
    // For a new name the search ends at the size of the list, which is just the index that the
    // name gets here.
    if (motion.Bone == bones.size()) bones.push_back(value.Key());

    for (const Value& member : value.Members()) {
        if (const auto found = channels.find(member.Key()); found != channels.end()) {
            for (const Channel channel : found->second) motion.Curves.emplace_back(channel, ReadCurve(member, clip));
        } else if (member.Key() == "sprite") {
            motion.Picture = ReadSteps<Sprite>(member, clip);
        } else if (member.Key() == "visible") {
            motion.IsVisible = ReadSteps<bool>(member, clip);
        } else {
            member.Fail("expected one of: x, y, angle, scale, scaleX, scaleY, alpha, sprite, visible");
        }
    }
    return motion;
}

void ReadBlend(const Value& value, AnimationClip& clip, const ClipSet& set) {
    for (const Value& member : value.Members()) {
        const auto source = set.Clips.find(member.Key());
        if (source == set.Clips.end() || source->second.Length <= 0 || !source->second.Blend.empty()) {
            member.Fail("expected the name of a plain clip that stands above this one");
        }
        const auto place = member.As<Vec2>();
        if (std::ranges::count(clip.Blend, place, &AnimationClip::BlendPoint::Place) > 0)
            member.Fail("that place is taken");
        // The pointer holds while more clips are added, as a map does not move its elements.
        clip.Blend.push_back({&source->second, place});
    }
    // The first source sets the length of the whole, even over a `length` that was given.
    if (!clip.Blend.empty()) clip.Length = clip.Blend.front().Source->Length;
}

void ReadClip(const Value& value, ClipSet& set) {
    AnimationClip& clip = set.Clips[value.Key()];
    clip.Name = value.Key();
    if (const auto loops = value.Member("loop")) clip.Loops = loops->As<bool>();
    if (const auto length = value.Member("length")) clip.Length = length->As<float>();
    if (const auto blend = value.Member("blend")) ReadBlend(*blend, clip, set);
    // Checked only after the blend, which may have supplied the length.
    if (clip.Length <= 0) value.Fail("a clip needs a length above 0, or a blend");

    for (const Value& member : value.Members()) {
        if (member.Key() == "bones") {
            for (const Value& bone : member.Members()) clip.Motions.push_back(ReadMotion(bone, clip, set.Bones));
        } else if (member.Key() != "loop" && member.Key() != "length" && member.Key() != "blend") {
            member.Fail("expected one of: length, loop, bones, blend");
        }
    }
}

}  // namespace

void ReadValue(const Value& value, ClipSet& result) {
    for (const Value& clip : value.Members()) ReadClip(clip, result);
}

void AnimationSet::Describe(Fields& fields) { fields.Required("clips", Content); }

}  // namespace tarvelo::engine
