/*
 * Binds the fields of a location and its rewards to their content names. `LevelSetUp` reads the
 * switches for buttons and scene parts, `LevelMeta` sums the rewards, and `LocationLoader` uses
 * type and ID to find the next location.
 */
#include "sandbox/scene/levels/level_config.h"

#include "engine/content/fields.h"

namespace tarvelo::sandbox {

using namespace engine;

void RewardConfig::Describe(Fields& fields) {
    fields.Required("type", Type);
    fields.Required("value", Value);
}

void LevelConfig::Describe(Fields& fields) {
    fields.Required("locationType", LocationType);
    // Also the key of the saved record, so changing it on an existing location detaches that
    // location from its stored progress.
    fields.Required("id", ID);
    fields.Required("prefab", Prefab);
    // A type may occur more than once; `LevelMeta` adds the values up.
    fields.Optional("rewards", Rewards);
    fields.Optional("cameraStartPoint", CameraStartPoint);
    fields.Optional("audioConfigs", AudioConfigs);
    fields.Optional("offerRevive", OfferRevive);
    fields.Optional("reviveOnlyAtCheckPoints", ReviveOnlyAtCheckPoints);

    fields.Optional("sprite", Sprite);
    fields.Optional("position", Position);
    fields.Optional("localizationToken", LocalizationToken);
    fields.Optional("checkAccess", CheckAccess);

    fields.Optional("characterExit", CharacterExit);
    fields.Optional("vehicleExit", VehicleExit);
    fields.Optional("dropWeapon", DropWeapon);
    fields.Optional("jump", Jump);
    fields.Optional("fire", Fire);
    fields.Optional("titanFire", TitanFire);

    fields.Optional("mainMenuUI", MainMenuUI);
    fields.Optional("gameplayUI", GameplayUI);
    // Takes effect only together with `gameplayUI`.
    fields.Optional("sandBoxUI", SandBoxUI);
    fields.Optional("cameraController", CameraController);
    fields.Optional("dragAndDrop", DragAndDrop);
}

}  // namespace tarvelo::sandbox
