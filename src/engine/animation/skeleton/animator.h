#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/skeleton/track_entry.h"
#include "engine/content/config.h"
#include "engine/core/component.h"

namespace tarvelo::engine {

struct AnimationSet;

struct PlayOptions {
    /// A higher track overrides a lower one, in what its clip animates.
    int Track = 0;

    /// The clip's own setting by default.
    std::optional<bool> Loop{};

    /// Seconds over which it takes the place of what was playing; the animator's `fade` by default.
    std::optional<float> Fade{};
};

/// Plays clips on the objects under it, which are its bones: a character, a door, a hand in a canvas.
/// While it is disabled the bones are left alone.
class Animator : public Component {
public:
    Animator();
    ~Animator() override;

    /// Raised after the entry's own `Completed`.
    Event<TrackEntry&> Completed;

    void Describe(Fields& fields) override;

    /// From its start. Throws for an unknown name.
    Ref<TrackEntry> Play(std::string_view clip, PlayOptions options = {});

    /// Empty when nothing has been played on that track.
    Ref<TrackEntry> Current(int track = 0) const;
    bool IsPlaying(std::string_view clip, int track = 0) const;
    /// Lets the clips of a track go, over `fade` seconds, once `delay` seconds have passed; what lies under the
    /// track shows again. A clip played on the track in the meantime calls that off.
    void FadeOut(int track, float fade = 0, float delay = 0);

    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = std::max(speed, 0.0F); }

    /// The place on the plane at which blends are mixed.
    void SetBlend(Vec2 place) { _blend = place; }

    /// Empty when there is none of that name.
    Ref<GameObject> FindBone(std::string_view name) const;

    /// For the engine: moves the clips on by one frame and poses the bones.
    virtual void Animate();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Track {
        std::vector<std::unique_ptr<TrackEntry>> Entries;  // the last is the current one
        float Fade = 0;
        bool IsLeaving = false;
        float LeaveDelay = 0;
        float LeaveFade = 0;
    };

    void Advance(Track& track, float seconds);
    void Leave(Track& track, float seconds);

    Config<AnimationSet> _animations;
    std::string _firstClip;
    float _fade = 0.15F;
    float _speed = 1;
    TimeBase _clock = TimeBase::Game;

    Vec2 _blend;
    std::unique_ptr<PoseMixer> _mixer;
    std::vector<Track> _tracks;
    std::vector<Ref<TrackEntry>> _completed;
    RosterSeat _seat;
};

}  // namespace tarvelo::engine
