#pragma once

#include <vector>

#include "engine/core/component.h"
#include "sandbox/characters/look_side.h"

namespace tarvelo::sandbox {

/// Knows which way an item faces, and turns it round by mirroring `target`, which is its own object unless set.
class ObjectRotator : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void Init();

    sandbox::LookSide DefaultLookSide() const { return _defaultLookSide; }
    sandbox::LookSide LookSide() const { return _currentLookSide; }

    /// False if it faced that way already.
    bool Rotate(sandbox::LookSide lookSide);

    /// Only takes note, for an item that its parent has mirrored.
    void SetupRotation(sandbox::LookSide lookSide) { _currentLookSide = lookSide; }

private:
    engine::Ref<engine::GameObject> _target;
    sandbox::LookSide _defaultLookSide = LookSide::Right;
    sandbox::LookSide _currentLookSide = LookSide::Right;
};

/// Flips parts of an item each time that it turns round, such as those that must not look mirrored.
class VisualRotator : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void Rotate() const;

private:
    /// 1 for a half turn about that axis.
    struct HalfTurns {
        int X = 0;
        int Y = 0;
        int Z = 0;

        void Describe(engine::Fields& fields);
    };

    std::vector<engine::Ref<engine::GameObject>> _targets;
    engine::Vec2 _flipScale{1, 1};
    HalfTurns _flipRotation;
};

}  // namespace tarvelo::sandbox
