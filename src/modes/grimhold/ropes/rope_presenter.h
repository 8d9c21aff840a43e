#pragma once

#include <vector>

#include "engine/core/component.h"
#include "modes/grimhold/ropes/rope_handler.h"

namespace tarvelo::engine {
class Collider;
class LineRenderer;
}  // namespace tarvelo::engine

namespace tarvelo::grimhold {

class BaseBuildingFloor;
class EnemyPresenter;

enum class PathType { RopePath, FlyPath };

/// A way up the outside of the base: an enemy that touches its start is carried to its finish and let go there.
/// A rope is drawn; a fly path is not.
class RopePresenter : public engine::Component {
public:
    /// How near the finish a carried enemy is let go.
    static constexpr float FinishReach = 0.1F;

    void Describe(engine::Fields& fields) override;
    void Construct(bool isEvent);
    void SetActive(bool isActive);
    bool IsShown() const;

private:
    void OnTriggerEnter(engine::Collider& other) override;
    bool Takes(const EnemyPresenter& enemy) const;
    engine::Routine Carry(engine::Ref<EnemyPresenter> enemy);

    PathType _pathType = PathType::RopePath;
    engine::Ref<engine::LineRenderer> _lineRenderer;
    engine::Ref<engine::Collider> _collider;
    engine::Ref<engine::GameObject> _start;
    engine::Ref<engine::GameObject> _finish;
    float _speed = 3;  // units a second
    engine::Vec2 _drawOffset;
    bool _isEventBehaviour = false;
};

/// The base's ropes, one to each upper floor: they are out only while a fight is on, and only to floors that stand.
class RopeHandler : public engine::Component, public IRopeHandler {
public:
    void Describe(engine::Fields& fields) override;
    void Construct(bool isEvent);
    void TryChangeView(bool isShown) override;
    const std::vector<engine::Ref<RopePresenter>>& Ropes() const { return _ropes; }

private:
    std::vector<engine::Ref<RopePresenter>> _ropes;
    std::vector<engine::Ref<BaseBuildingFloor>> _baseBuildingFloors;
};

}  // namespace tarvelo::grimhold
