#pragma once

#include "engine/content/config.h"
#include "engine/core/component.h"

namespace tarvelo::sandbox {

struct GameBalance {
    float LevelBaseXP = 0;  // what the first level takes
    float XPPerLevel = 0;   // what each further one takes more

    void Describe(engine::Fields& fields);
};

class GeneralDataHandler : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    engine::Config<sandbox::GameBalance> GameBalance() const { return _gameBalance; }

private:
    engine::Config<sandbox::GameBalance> _gameBalance;
};

}  // namespace tarvelo::sandbox
