#pragma once

#include <vector>

#include "engine/content/template.h"
#include "engine/core/component.h"

namespace tarvelo::engine {
class LineRenderer;
class SpriteRenderer;
}  // namespace tarvelo::engine

namespace tarvelo::drumfire {

class Projectile;
class Tank;

/// Points along the exact path that a shell would take, one for each physics step.
class TrajectoryDraw {
public:
    explicit TrajectoryDraw(float trajectoryTime);

    static int GetPointCount(float time);
    void Show(float trajectoryTime, float firePower, engine::Vec2 forward, engine::Vec2 attackPosition,
              const engine::Template<Projectile>& projectile);

    engine::Vec2 StartPosition() const;
    const std::vector<engine::Ref<engine::GameObject>>& Points() const { return _transforms; }

private:
    bool _isHidden = true;
    std::vector<engine::Ref<engine::GameObject>> _transforms;
    engine::Ref<engine::GameObject> _parent;
};

/// A bead that runs along the points, a tenth of a second to each, and then goes.
class TrajectoryViewCircle : public engine::Component {
public:
    static constexpr float StepTime = 0.1F;  // seconds a point

    engine::Event<TrajectoryViewCircle&> OnEnd;

    void Describe(engine::Fields& fields) override;

    void Construct(const std::vector<engine::Ref<engine::GameObject>>& points);
    void Show();
    void Hide();

private:
    engine::Routine Run();

    engine::Ref<engine::SpriteRenderer> _spriteRenderer;
    std::vector<engine::Ref<engine::GameObject>> _trajectoryPoints;
};

/// Beads that show where the player's shot would go, while the player's tank stands still on its turn.
class TrajectoryView : public engine::Component {
public:
    TrajectoryView();
    ~TrajectoryView() override;

    void Describe(engine::Fields& fields) override;

    void Construct(Tank& tank);

private:
    void OnUpdate() override;
    engine::Routine Emitting();
    void OnCircleEnd(TrajectoryViewCircle& circle);

    float _trajectoryTime = 1;  // seconds of flight shown
    engine::Template<TrajectoryViewCircle> _circlePrefab;
    float _delayBetweeDots = 0.3F;  // seconds
    engine::Ref<Tank> _tank;
    std::unique_ptr<TrajectoryDraw> _draw;
    bool _isConstructed = false;
    std::vector<engine::Ref<TrajectoryViewCircle>> _circles;
};

/// Scrolls a line's picture to the left, as water's surface.
class TrajectoryAnimation : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

private:
    void OnUpdate() override;

    engine::Ref<engine::LineRenderer> _lineRenderer;
    float _speed = 2;
};

}  // namespace tarvelo::drumfire
