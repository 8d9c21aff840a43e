#pragma once

#include <map>
#include <vector>

#include "engine/core/component.h"
#include "shell/scenes/game_mode.h"

namespace tarvelo::shell {

class TutorialPlayer;

/// Opens a looping hint over the first levels of a mode. Levels are numbered from 1 here.
class Tutorial : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void Initialize(GameMode mode);

    static bool TutorialIsAvailable(int levelNumber);
    /// Does nothing for a level, or a mode, that has no hint.
    void TryPlayTutorial(int levelNumber);

private:
    struct TutorialLevelPair {
        int LevelNumber = 0;
        engine::Ref<TutorialPlayer> Player;

        void Describe(engine::Fields& fields);
    };

    void OnCloseButtonPressed();

    std::vector<TutorialLevelPair> _tutorialLevelMapping;

    std::map<int, engine::Ref<TutorialPlayer>> _tutorialPlayers;
    engine::Ref<TutorialPlayer> _currentPlayer;
};

}  // namespace tarvelo::shell
