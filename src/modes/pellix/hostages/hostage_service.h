#pragma once

#include <vector>

#include "engine/content/template.h"
#include "engine/core/component.h"
#include "modes/pellix/levels/point.h"

namespace tarvelo::pellix {

class HostageFacade;
class LevelService;
struct GameComponents;

/// Puts a hostage on each `HostagePoint` under it, and tells them how the level has ended.
class HostageService : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void Generate(const GameComponents& game, LevelService& level);

    void Win() const;
    void Lose() const;

private:
    const engine::Template<HostageFacade>& TemplateOf(HostageType type) const;

    engine::Template<HostageFacade> _dogPrefab;
    engine::Template<HostageFacade> _pandaPrefab;
    engine::Template<HostageFacade> _elephantPrefab;
    float _monsterSpawnDelay = 0.5F;  // seconds of game time

    std::vector<engine::Ref<HostageFacade>> _hostages;
};

}  // namespace tarvelo::pellix
