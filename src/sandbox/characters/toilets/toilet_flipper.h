#pragma once

#include "engine/core/game_object.h"

namespace tarvelo::sandbox {

/// Turns a toilet, which is drawn facing right, to either side.
class ToiletFlipper {
public:
    void Describe(engine::Fields& fields);
    void Construct(engine::Ref<engine::GameObject> body) { _body = body; }

    bool FaceRight() const { return _faceRight; }

    /// `direction` leads from what it is to face to the toilet.
    void Flip(engine::Vec2 direction);

private:
    engine::HalfTurn _flipRotation = engine::HalfTurn::AboutY;

    engine::Ref<engine::GameObject> _body;
    bool _faceRight = true;
};

}  // namespace tarvelo::sandbox
