#pragma once

#include "engine/content/template.h"
#include "engine/render/sprite.h"
#include "sandbox/scene/audio/audio_handler.h"
#include "sandbox/scene/progress/param_type.h"

namespace tarvelo::sandbox {

enum class LocationType { None, Menu, Challenge, Sandbox, Bike, Puzzle };

struct RewardConfig {
    ParamType Type = ParamType::None;
    int Value = 0;

    void Describe(engine::Fields& fields);
};

/// A location: its objects, its card, what it pays, and which parts of the scene it uses.
struct LevelConfig {
    sandbox::LocationType LocationType = sandbox::LocationType::None;
    int ID = 0;  // unique across all types; the next level is ID + 1
    engine::Template<> Prefab;
    std::vector<RewardConfig> Rewards;
    engine::Vec2 CameraStartPoint;
    std::vector<AudioConfig> AudioConfigs;
    bool OfferRevive = false;
    bool ReviveOnlyAtCheckPoints = false;

    // Its card.
    engine::Sprite Sprite;
    engine::Vec2 Position;
    std::string LocalizationToken;
    bool CheckAccess = true;

    // Which buttons a preset may show.
    bool CharacterExit = true;
    bool VehicleExit = true;
    bool DropWeapon = true;
    bool Jump = true;
    bool Fire = true;
    bool TitanFire = true;

    // Which parts of the scene are on.
    bool MainMenuUI = false;
    bool GameplayUI = false;
    bool SandBoxUI = false;
    bool CameraController = false;
    bool DragAndDrop = false;

    void Describe(engine::Fields& fields);
};

}  // namespace tarvelo::sandbox
