/*
 * Prepares the obstacles of a level, inactive ones included. The service constructs its audio
 * facade first, then the catchable objects if the mode is the gravity gun, and then hands the
 * facade to the obstacles as it initializes them.
 */
#include "modes/pellix/obstacles/obstacle_service.h"

#include "engine/content/fields.h"
#include "engine/core/game_object.h"
#include "modes/pellix/scene/game_components.h"
#include "modes/pellix/sound/hittable_audio_facade.h"
#include "modes/pellix/sound/pellix_audio.h"
#include "modes/pellix/weapons/gravity/interactable_object.h"
#include "shell/scenes/game_mode.h"

namespace tarvelo::pellix {

using namespace engine;

void ObstacleBase::Construct(HittableAudioFacade& audioFacade) { _audioFacade = audioFacade; }

void ObstacleService::Describe(Fields& fields) { fields.Required("audioFacade", _audioFacade); }

void ObstacleService::Construct(const GameComponents& game) {
    _audioFacade->Construct(*game.PellixAudioService);
    if (game.GameMode == shell::GameMode::GravityGun) {
        for (const auto& catchable : Object().GetComponentsInChildren<InteractableObject>(Inactive::Include))
            catchable->Construct();
    }
    _obstacles = Object().GetComponentsInChildren<ObstacleBase>(Inactive::Include);
    for (const auto& obstacle : _obstacles) {
        // Construct goes before Initialize, so that an obstacle has its sounds by then. Obstacles
        // later in the list are not yet initialized at this point.
        obstacle->Construct(*_audioFacade);
        obstacle->Initialize();
    }
}

}  // namespace tarvelo::pellix
