/*
 * Creates a hostage for each point, connects it to this service and the audio, and passes on the
 * level's outcome. Initialize collects the points and Construct stores the references, and
 * Generate needs both. KillHostage leads the other way, to the level, which calls Lose in turn.
 */
#include "modes/pellix/hostages/hostage_service.h"

#include "engine/content/fields.h"
#include "engine/core/game_object.h"
#include "modes/pellix/hostages/hostage_facade.h"
#include "modes/pellix/levels/level_service.h"
#include "modes/pellix/scene/game_components.h"
#include "modes/pellix/sound/pellix_audio.h"
#include "shell/toolkit/game_factory.h"

namespace tarvelo::pellix {

using namespace engine;

void HostageService::Describe(Fields& fields) {
    fields.Required("dogPrefab", _dogPrefab);
    fields.Required("pandaPrefab", _pandaPrefab);
    fields.Required("elephantPrefab", _elephantPrefab);
    fields.Optional("monsterSpawnDelay", _monsterSpawnDelay);
}

void HostageService::Initialize() {
    _points = Object().GetComponentsInChildren<HostagePoint>(Inactive::Include);
    _hostages.clear();
}

void HostageService::Construct(const GameComponents& game, LevelService& level) {
    _gameFactory = game.GameFactory;
    _audio = game.PellixAudioService;
    _levelService = level;
}

// Each call appends a new set, so calling it twice would put two hostages on every point.
void HostageService::Generate() {
    for (const auto& point : _points) {
        const auto hostage = _hostages.emplace_back(_gameFactory->Create(TemplateOf(point->Type()), Object()));
        hostage->Initialize();
        hostage->Construct(*this, *_audio, _monsterSpawnDelay);
        const Vec2 at = point->GetPosition();
        hostage->SetPosition(at.X, at.Y);
    }
}

void HostageService::Win() const {
    for (const auto& hostage : _hostages) hostage->PlayWinAnimation();
}

void HostageService::Lose() const {
    for (const auto& hostage : _hostages) hostage->PlayLoseAnimation();
}

// FailLevel calls Lose on this service before it returns. It ignores a level that is already won
// or lost, so a second call changes nothing.
void HostageService::KillHostage() const { _levelService->FailLevel(); }

const Template<HostageFacade>& HostageService::TemplateOf(HostageType type) const {
    if (type == HostageType::Panda) return _pandaPrefab;
    if (type == HostageType::Elephant) return _elephantPrefab;
    // Any type other than the two above gets the dog.
    return _dogPrefab;
}

}  // namespace tarvelo::pellix
