#pragma once

#include <vector>

#include "engine/content/template.h"
#include "engine/core/component.h"
#include "modes/pellix/levels/point.h"
#include "shell/toolkit/lifecycle.h"

namespace tarvelo::shell {
class GameFactory;
}

namespace tarvelo::pellix {

class HostageFacade;
class LevelService;
class PellixAudioService;
struct GameComponents;

/// Puts a hostage on each `HostagePoint` under it, tells them how the level has ended, and loses the level when
/// one is struck.
class HostageService : public engine::Component, public shell::IInitializable {
public:
    void Describe(engine::Fields& fields) override;
    void Initialize() override;
    void Construct(const GameComponents& game, LevelService& level);
    void Generate();

    void Win() const;
    void Lose() const;
    void KillHostage() const;

private:
    const engine::Template<HostageFacade>& TemplateOf(HostageType type) const;

    engine::Template<HostageFacade> _dogPrefab;
    engine::Template<HostageFacade> _pandaPrefab;
    engine::Template<HostageFacade> _elephantPrefab;
    float _monsterSpawnDelay = 0.5F;  // seconds of game time

    std::vector<engine::Ref<HostagePoint>> _points;
    engine::Ref<LevelService> _levelService;
    engine::Ref<shell::GameFactory> _gameFactory;
    engine::Ref<PellixAudioService> _audio;
    std::vector<engine::Ref<HostageFacade>> _hostages;
};

}  // namespace tarvelo::pellix
