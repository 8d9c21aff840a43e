#pragma once

#include "engine/core/component.h"

namespace tarvelo::engine {

/// Corrects bones towards a target after the clips have posed them, in the order in which they were enabled.
class Constraint : public Component {
public:
    void Describe(Fields& fields) override;

    Ref<GameObject> Target() const { return _target; }
    void SetTarget(Ref<GameObject> target) { _target = target; }

    /// 0 leaves the animated pose, and 1 replaces it.
    float Weight() const { return _weight; }
    void SetWeight(float weight) { _weight = Clamp01(weight); }

    // For the engine.
    void Undo();
    void Apply();

protected:
    virtual void Solve(GameObject& target) = 0;

    /// Turns a bone by that much on screen, times the weight, until the next `Undo`.
    void Turn(GameObject& bone, float degrees);

private:
    struct Turned {
        Ref<GameObject> Bone;
        float Before;
        float After;
    };

    void OnEnable() override;
    void OnDisable() override;

    Ref<GameObject> _target;
    float _weight = 1;
    std::vector<Turned> _turned;
    RosterSeat _seat;
};

/// Turns its object so that `axis`, a direction of that object, points at the target.
class AimConstraint : public Constraint {
public:
    void Describe(Fields& fields) override;

private:
    void Solve(GameObject& target) override;

    Vec2 _axis{1, 0};
};

/// Bends a limb so that its tip reaches the target, or comes as near as it can. The bones may point any way at rest.
class TwoBoneIk : public Constraint {
public:
    void Describe(Fields& fields) override;

    /// For a rig that faces right: an elbow bends counter-clockwise, and a knee clockwise.
    void SetBendsClockwise(bool bendsClockwise) { _bendsClockwise = bendsClockwise; }

private:
    void Solve(GameObject& target) override;

    Ref<GameObject> _upper;
    Ref<GameObject> _lower;
    Ref<GameObject> _tip;
    bool _bendsClockwise = false;
};

}  // namespace tarvelo::engine
