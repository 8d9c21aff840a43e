/*
 * Passive markers for a level: a point gives its position and, for enemies and hostages, which
 * kind belongs there.
 */
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace tarvelo::pellix {

/// Marks where something stands when its level starts.
class Point : public engine::Component {
public:
    engine::Vec2 GetPosition() const;

protected:
    // Protected, so that only the derived kinds can be created.
    Point() = default;
};

// Adds nothing to the base; its type is all that tells it from the other points.
class CharacterPoint : public Point {};

enum class EnemyType { Red, Green, Toilet };

class EnemyPoint : public Point {
public:
    void Describe(engine::Fields& fields) override;

    EnemyType GetEnemyType() const { return _enemyType; }

private:
    EnemyType _enemyType = EnemyType::Red;
};

enum class HostageType { Panda, Elephant, Dog };

class HostagePoint : public Point {
public:
    void Describe(engine::Fields& fields) override;

    HostageType Type() const { return _type; }

private:
    HostageType _type = HostageType::Panda;
};

}  // namespace tarvelo::pellix
