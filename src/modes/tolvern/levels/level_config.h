#pragma once

#include <vector>

#include "modes/tolvern/scene/tolvern_kinds.h"

namespace tarvelo::engine {
class Fields;
}

namespace tarvelo::tolvern {

/// Enemies that come one after another.
struct Wave {
    std::vector<TolvernEnemiesType> _enemiesType;  // in the order in which they spawn
    float Frequence = 0.4F;                        // seconds between two of them

    void Describe(engine::Fields& fields);
    const std::vector<TolvernEnemiesType>& EnemiesList() const { return _enemiesType; }
};

/// How many of a throwable a level gives.
struct GrenadeCountData {
    TolvernObjectType Type = TolvernObjectType::None;
    int Count = 0;

    void Describe(engine::Fields& fields);
};

struct LevelConfig {
    std::vector<Wave> _waves;
    std::vector<tolvern::GrenadeCountData> _grenadeCountData;

    void Describe(engine::Fields& fields);
    const std::vector<Wave>& Waves() const { return _waves; }
    const std::vector<tolvern::GrenadeCountData>& GrenadeCountData() const { return _grenadeCountData; }
};

}  // namespace tarvelo::tolvern
