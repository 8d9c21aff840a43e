/*
 * Keeps a character's left or right facing as a half-turn about y on its object, set from one of
 * two inputs. A direction of non-zero length decides by itself; with a zero one the walking
 * velocity decides, unless SetHasTarget(true) has blocked it. Attack code and movement code can
 * thus share one flipper.
 */
#pragma once

#include <cmath>

#include "engine/core/game_object.h"

namespace tarvelo::grimhold {

class ICharacterFlipper {
public:
    virtual ~ICharacterFlipper() = default;
    virtual bool FaceRight() const = 0;
    virtual bool HasFlipped() const = 0;
    virtual void Flip(float targetVelocityX, engine::GameObject& transform, engine::Vec2 direction) = 0;
    virtual void SetHasTarget(bool value) = 0;
};

/// Turns a character to face left or right: by the way it walks, unless it has a target to face.
class CharacterFlipper : public ICharacterFlipper {
public:
    bool FaceRight() const override { return _faceRight; }
    bool HasFlipped() const override { return _hasFlipped; }
    void SetHasTarget(bool value) override { _hasTarget = value; }

    void Flip(float targetVelocityX, engine::GameObject& transform, engine::Vec2 direction) override {
        using engine::HalfTurn;
        if (direction.Length() == 0) {
            if (targetVelocityX != 0 && !_hasTarget) {
                transform.SetHalfTurn(targetVelocityX > 0 ? HalfTurn::None : HalfTurn::AboutY);
            }
            // Read back from the object, so both flags hold even when the turn was left alone, as
            // at zero velocity.
            _faceRight = transform.HalfTurn() != HalfTurn::AboutY;
            _hasFlipped = !_faceRight;
            return;
        }
        // Rounds to a multiple of 180: (-3, 1) lies at about 162 degrees, 162 / 180 = 0.9 rounds
        // to 1, so _angle is 180 and the character turns left.
        _angle = std::nearbyint(std::atan2(direction.Y, direction.X) * 180 / 3.14159265F / 180) * 180;
        transform.SetHalfTurn(_angle == 0 ? HalfTurn::None : HalfTurn::AboutY);
        _hasFlipped = _angle != 0;
    }

private:
    float _angle = 0;
    bool _hasTarget = false;
    bool _faceRight = true;
    bool _hasFlipped = false;
};

}  // namespace tarvelo::grimhold
