/*
 * Turns the configured pairs of level and player into a map, opens the player of a requested level
 * and remembers it, so that the close button switches off the same one. Initialize has to run
 * first, since the lookup reads the map that it fills.
 */
#include "shell/tutorial/tutorial.h"

#include "engine/content/fields.h"
#include "engine/core/game_object.h"
#include "shell/tutorial/tutorial_player.h"

namespace tarvelo::shell {

using namespace engine;

namespace {

constexpr int LastLevelWithHints = 6;

}  // namespace

void Tutorial::TutorialLevelPair::Describe(Fields& fields) {
    fields.Required("levelNumber", LevelNumber);
    fields.Required("player", Player);
}

void Tutorial::Describe(Fields& fields) {
    fields.Required("tutorialLevelMapping", _tutorialLevelMapping);
    fields.Action("OnCloseButtonPressed", [this] { OnCloseButtonPressed(); });
}

void Tutorial::Initialize(GameMode mode) {
    for (const auto& [levelNumber, player] : _tutorialLevelMapping) {
        // If a level is listed twice the later player wins, though both are given the mode and
        // switched off.
        _tutorialPlayers[levelNumber] = player;
        player->SetMode(mode);
        player->Deactivate();
    }
    Object().SetActive(false);
}

bool Tutorial::TutorialIsAvailable(int levelNumber) { return levelNumber <= LastLevelWithHints; }

void Tutorial::TryPlayTutorial(int levelNumber) {
    const auto found = _tutorialPlayers.find(levelNumber);
    // HasHint comes last, because it may be asked only of an entry that was found.
    if (!TutorialIsAvailable(levelNumber) || found == _tutorialPlayers.end() || !found->second->HasHint()) return;

    Object().SetActive(true);
    _currentPlayer = found->second;
    _currentPlayer->Activate();
    _currentPlayer->Play();
}

void Tutorial::OnCloseButtonPressed() {
    _currentPlayer->Deactivate();
    Object().SetActive(false);
}

}  // namespace tarvelo::shell
