#pragma once

#include <vector>

#include "engine/core/component.h"
#include "shell/toolkit/lifecycle.h"

namespace tarvelo::pellix {

class HittableAudioFacade;
struct GameComponents;

/// Base of the props of a level.
class ObstacleBase : public engine::Component, public shell::IInitializable {
public:
    void Construct(HittableAudioFacade& audioFacade);
    void Initialize() override {}

protected:
    ObstacleBase() = default;

    engine::Ref<HittableAudioFacade> _audioFacade;
};

/// Gives the obstacles under it their sounds, and sets them going.
class ObstacleService : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void Construct(const GameComponents& game);

private:
    engine::Ref<HittableAudioFacade> _audioFacade;
    std::vector<engine::Ref<ObstacleBase>> _obstacles;
};

}  // namespace tarvelo::pellix
