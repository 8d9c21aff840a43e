/*
 * Marks a spot on a base that a boss may target, with a flag, read from content, that tells
 * first-floor spots from the rest.
 */
#pragma once

#include "engine/content/fields.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace tarvelo::grimhold {

/// A place on a floor that a boss may aim at.
class IBossShootPoint {
public:
    virtual ~IBossShootPoint() = default;
    virtual bool IsFirstFloor() const = 0;
    virtual engine::Vec2 Position() const = 0;
    virtual engine::GameObject& Transform() const = 0;
};

class BossShootPoint : public engine::Component, public IBossShootPoint {
public:
    void Describe(engine::Fields& fields) override { fields.Optional("isFirstFloor", _isFirstFloor); }

    bool IsFirstFloor() const override { return _isFirstFloor; }
    // Read from the object on each call, so a point that is moved stays current.
    engine::Vec2 Position() const override { return Object().Position(); }
    engine::GameObject& Transform() const override { return Object(); }

private:
    bool _isFirstFloor = false;
};

}  // namespace tarvelo::grimhold
