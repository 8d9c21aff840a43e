/*
 * Plays clips on numbered tracks and mixes them into one pose per frame. Play adds an entry at the
 * back of its track, the current one, and the older entries fade out under it. Animate, called by
 * AnimationSystem while the component is enabled, advances each track, adds its entries to the
 * mixer as one layer and applies the result. Completions are gathered on the way and announced at
 * the end.
 */
#include "engine/animation/skeleton/animator.h"

#include "engine/animation/skeleton/animation_system.h"
#include "engine/animation/skeleton/pose_mixer.h"
#include "engine/content/content_library.h"

namespace tarvelo::engine {

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::Describe(Fields& fields) {
    fields.Required("animations", _animations);
    fields.Optional("play", _firstClip);
    fields.Optional("fade", _fade);
    fields.Optional("speed", _speed);
    fields.Optional("clock", _clock);
}

Ref<TrackEntry> Animator::Play(std::string_view clip, PlayOptions options) {
    const auto& clips = _animations->Content.Clips;
    const auto found = clips.find(clip);
    if (found == clips.end()) throw std::invalid_argument(fmt::format("there is no clip \"{}\"", clip));

    if (options.Track >= static_cast<int>(_tracks.size())) _tracks.resize(options.Track + 1);
    Track& track = _tracks.at(options.Track);
    // Playing on a track calls off a FadeOut that is pending or under way.
    track.IsLeaving = false;

    // The very first clip has nothing to fade from.
    track.Fade = track.Entries.empty() && options.Track == 0 ? 0 : options.Fade.value_or(_fade);
    TrackEntry& entry = *track.Entries.emplace_back(
        std::make_unique<TrackEntry>(found->second, options.Loop.value_or(found->second.Loops)));
    entry.Weigh(_blend);
    return entry;
}

Ref<TrackEntry> Animator::Current(int track) const {
    if (track >= static_cast<int>(_tracks.size()) || _tracks.at(track).Entries.empty()) return nullptr;
    return *_tracks[track].Entries.back();
}

bool Animator::IsPlaying(std::string_view clip, int track) const {
    return Current(track) && Current(track)->Name() == clip;
}

Ref<GameObject> Animator::FindBone(std::string_view name) const { return engine::FindBone(Object(), name); }

void Animator::Animate() {
    if (!_mixer) return;
    _completed.clear();
    for (Track& track : _tracks) {
        Advance(track, Time().Delta(_clock) * _speed);
        for (const auto& entry : track.Entries) entry->AddTo(*_mixer);
        _mixer->EndLayer();
    }
    _mixer->Apply();

    // Announced only after the loop over _tracks, because a listener may call Play, which can
    // resize that vector.
    for (const Ref<TrackEntry>& entry : _completed) {
        entry->Completed();
        Completed(*entry);
    }
}

void Animator::FadeOut(int track, float fade, float delay) {
    if (track >= static_cast<int>(_tracks.size()) || _tracks[track].Entries.empty()) return;
    Track& leaving = _tracks[track];
    // Only notes the request; Advance counts it down, in seconds scaled by _speed.
    leaving.IsLeaving = true;
    leaving.LeaveDelay = delay;
    leaving.LeaveFade = fade;
}

void Animator::Leave(Track& track, float seconds) {
    // Without a fade the step is 1, which drops every entry at once.
    const float step = track.LeaveFade > 0 ? seconds / track.LeaveFade : 1;
    for (const auto& entry : track.Entries) {
        entry->_weight = std::max(entry->_weight - step, 0.0F);
        // The result is ignored, so a clip that ends while leaving reports no completion.
        entry->Advance(seconds, _blend);
    }
    std::erase_if(track.Entries, [](const auto& entry) { return entry->_weight < 1e-3F; });
    if (track.Entries.empty()) track.IsLeaving = false;
}

void Animator::Advance(Track& track, float seconds) {
    if (track.Entries.empty()) return;
    if (track.IsLeaving) {
        track.LeaveDelay -= seconds;
        if (track.LeaveDelay <= 0) {
            Leave(track, seconds);
            return;
        }
    }
    TrackEntry& current = *track.Entries.back();
    const float weight = track.Fade > 0 ? std::min(current._weight + seconds / track.Fade, 1.0F) : 1;
    // Scales the older entries so that weights that add up to 1 still do. If the current one goes
    // from 0.5 to 0.75, the share is 0.25 / 0.5 = 0.5, and an older 0.5 becomes 0.25.
    const float shareKept = weight < 1 ? (1 - weight) / (1 - current._weight) : 0;

    for (const auto& entry : track.Entries) {
        const bool isCurrent = entry.get() == &current;
        entry->_weight = isCurrent ? weight : entry->_weight * shareKept;
        // Advance comes first in the condition, so that older entries keep moving while they fade;
        // only the current one reports its completion.
        if (entry->Advance(seconds, _blend) && isCurrent) {
            ++current._completions;
            _completed.emplace_back(current);
        }
    }
    // The current entry is kept whatever its weight, as it may still be close to zero early in a
    // fade.
    std::erase_if(track.Entries, [&](const auto& entry) { return entry.get() != &current && entry->_weight < 1e-3F; });
}

void Animator::OnCreate() { _mixer = std::make_unique<PoseMixer>(Object(), _animations->Content); }

void Animator::OnEnable() {
    Animations().Animators.Join(*this, _seat);
    // Happens each time the component is enabled. With no fade, the next Advance gives this clip
    // full weight and drops what was left on its track.
    if (!_firstClip.empty()) Play(_firstClip, {.Fade = 0});
}

void Animator::OnDisable() { Animations().Animators.Leave(_seat); }

}  // namespace tarvelo::engine
