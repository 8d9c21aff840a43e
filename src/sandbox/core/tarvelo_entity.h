#pragma once

#include "sandbox/core/game_componets.h"
#include "shell/toolkit/entity.h"

namespace tarvelo::sandbox {

/// Base of whatever the library or a level puts into the scene. A press on one does not pan the map.
class TarveloEntity : public shell::Entity {
public:
    /// Hands over the scene's services; an override calls this one first. It may come again with the same record:
    /// a pooled entity gets it each time it is taken.
    virtual void Construct(sandbox::GameComponets& gameComponets) { _gameComponets = gameComponets; }

    /// Empty until `Construct`.
    engine::Ref<sandbox::GameComponets> GameComponets() const { return _gameComponets; }

private:
    engine::Ref<sandbox::GameComponets> _gameComponets;
};

}  // namespace tarvelo::sandbox
