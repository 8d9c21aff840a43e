#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace tarvelo::engine {
class Fields;
class GameObject;
}  // namespace tarvelo::engine

namespace tarvelo::zorpfling {

/// The dotted line of a throw, before it is made.
class ITrajectory {
public:
    virtual ~ITrajectory() = default;

    /// `force` is taken for the drone's velocity as it leaves.
    virtual void Calculate(engine::Vec2 ragdollPosition, engine::Vec2 force) = 0;
    virtual void Hide() = 0;
    virtual void Show() = 0;
};

/// Dots that shrink along the way, placed `spacing` seconds of flight apart.
class Trajectory : public ITrajectory {
public:
    void Describe(engine::Fields& fields);
    void Construct();

    void Calculate(engine::Vec2 ragdollPosition, engine::Vec2 force) override;
    void Hide() override;
    void Show() override;

private:
    engine::Ref<engine::GameObject> _parent;
    engine::Ref<engine::GameObject> _template;
    int _countPoints = 15;
    float _spacing = 0.07F;  // seconds
    float _gravityDevider = 1;
    float _minScale = 0.1F;
    float _maxScale = 0.3F;
    engine::Vec2 _position;
    float _timeStamp = 0;
    std::vector<engine::Ref<engine::GameObject>> _points;  // nearest first
};

}  // namespace tarvelo::zorpfling
