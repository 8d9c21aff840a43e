/*
 * Chooses the sky, ground and tree pictures for a game mode and swaps them between day and night.
 * Construct settles which day and night skies apply and ends by showing day, so it must run before
 * either switch is called. Both switches record the time of day and leave the drawing to Show.
 */
#include "modes/grimhold/environment/nature_environment_handler.h"

#include "engine/content/fields.h"
#include "engine/render/sprite_renderer.h"

namespace tarvelo::grimhold {

using namespace engine;

void NatureEnvironmentHandler::Describe(Fields& fields) {
    fields.Required("skySpriteRenderer", _skySpriteRenderer);
    fields.Optional("groundSpriteRenderer", _groundSpriteRenderer);
    fields.Optional("treeSpriteRenderers", _treeSpriteRenderers);
    fields.Required("daybackground", _daybackground);
    fields.Required("nightbackground", _nightbackground);
    fields.Optional("nightBackgroundGorvak", _nightBackgroundGorvak);
    fields.Optional("dayBackgroundGorvak", _dayBackgroundGorvak);
    fields.Optional("ground", _ground);
    fields.Optional("groundGorvak", _groundGorvak);
    fields.Optional("nightTrees", _nightTrees);
    fields.Optional("dayTrees", _dayTrees);
}

void NatureEnvironmentHandler::Construct(shell::GameMode gameMode) {
    _gameMode = gameMode;
    const bool gorvak = gameMode == shell::GameMode::BrenkoWars;
    // A mode-specific picture is used only if one is configured; otherwise the ordinary one stands
    // in, so the optional fields can stay empty.
    _currentDaySprite = gorvak && _dayBackgroundGorvak ? _dayBackgroundGorvak : _daybackground;
    _currentNightSprite = gorvak && _nightBackgroundGorvak ? _nightBackgroundGorvak : _nightbackground;
    const Sprite ground = gorvak && _groundGorvak ? _groundGorvak : _ground;
    // With no ground picture at all, the renderer keeps the one it already has.
    if (_groundSpriteRenderer && ground) _groundSpriteRenderer->SetSprite(ground);
    // The trees are Base Wars' own; the other modes leave them out.
    for (const auto& tree : _treeSpriteRenderers) {
        if (tree) tree->SetEnabled(gorvak);
    }
    SetDayEnvironment();
}

void NatureEnvironmentHandler::SetDayEnvironment() {
    _isNight = false;
    Show(_currentDaySprite, _dayTrees);
}

void NatureEnvironmentHandler::SetNightEnvironment() {
    _isNight = true;
    Show(_currentNightSprite, _nightTrees);
}

void NatureEnvironmentHandler::Show(Sprite sky, const std::vector<Sprite>& trees) {
    _skySpriteRenderer->SetSprite(sky);
    if (_gameMode != shell::GameMode::BrenkoWars) return;
    // Trees and pictures pair up by index until the shorter list ends: with three trees and two
    // pictures, the third tree keeps its picture.
    for (std::size_t i = 0; i < _treeSpriteRenderers.size() && i < trees.size(); ++i) {
        _treeSpriteRenderers[i]->SetSprite(trees[i]);
    }
}

}  // namespace tarvelo::grimhold
