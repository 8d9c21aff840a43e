#pragma once

#include "engine/content/actions.h"
#include "engine/core/component.h"

namespace tarvelo::sandbox {

class BaseCharacter;

/// Calls the actions of its field `complete` when the last of its characters has died.
class OnAllKilled : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

private:
    void OnStart() override;
    void OnKilled(BaseCharacter& character);

    std::vector<engine::Ref<BaseCharacter>> _baseCharacters;
    engine::Actions _complete;
};

}  // namespace tarvelo::sandbox
