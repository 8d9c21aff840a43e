#pragma once

#include "engine/core/component.h"

namespace tarvelo::engine {
class CarvableSprite;
class Fracturer;
class MassCalculator;
class RigidBody;
class Splitter;
}  // namespace tarvelo::engine

namespace tarvelo::sandbox {

class GameComponets;
class ObstacleDestructiblePart;
class PlayAudio;

/// The components with which a prop comes apart, all on its own object.
struct BreakingParts {
    engine::Ref<engine::CarvableSprite> Sprite;
    engine::Ref<engine::Fracturer> Fracturer;
    engine::Ref<engine::Splitter> Splitter;
    engine::Ref<engine::MassCalculator> Mass;
    engine::Ref<ObstacleDestructiblePart> Part;
    engine::Ref<engine::Collider> Collider;
    engine::Ref<PlayAudio> OnFirstBrokeAudio;
    bool OnlyOneFracture = false;

    void Describe(engine::Fields& fields);
};

/// Breaks one prop, and turns its shards into plain props that break no further and fade.
class DestructableSplitter : public engine::Tracked {
public:
    /// Tells the blades that are stuck in the prop to let go.
    engine::Event<engine::RigidBody&, engine::Collider&> Broken;

    DestructableSplitter(const BreakingParts& parts, engine::RigidBody& body, GameComponets& gameComponets);

    bool IsBroken() const { return _isBroken; }

    /// A whole prop stays in one piece, however it is carved.
    void SetFragile(bool isFragile) const;

    /// The fracture itself waits for its turn in the scene's destruction queue.
    void Broke();

private:
    void OnSplit(engine::CarvableSprite& shard);
    void BecomeShard(engine::Vec2 velocity);

    BreakingParts _parts;
    engine::Ref<engine::RigidBody> _body;
    engine::Ref<GameComponets> _gameComponets;
    float _massToFadeOut;
    bool _isBroken = false;
};

}  // namespace tarvelo::sandbox
