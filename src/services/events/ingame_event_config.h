#pragma once

#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "services/remote/remote_float_type.h"
#include "shell/progress/event_data.h"
#include "shell/scenes/game_mode.h"
#include "shell/scenes/loadable_scene.h"

namespace tarvelo::engine {
class Fields;
}

namespace tarvelo::services {

enum class ButtonPointSide { Left, Right };

/// One timed event: how it is offered, where it is played and what completing it unlocks.
struct IngameEventConfig {
    std::string GUID;
    std::string Title;
    engine::Sprite EventSprite;
    services::ButtonPointSide ButtonPointSide = services::ButtonPointSide::Left;
    shell::EventName EventName = shell::EventName::FreeROZov;
    shell::LoadableScene LoadableScene = shell::LoadableScene::Menu;
    shell::GameMode GameMode = shell::GameMode::Default;
    services::RemoteFloatType RemoteFloatType = services::RemoteFloatType::FreeROZovEventTime;  // how long it is locked
    std::vector<std::string> UnlockableIds;

    void Describe(engine::Fields& fields);
};

}  // namespace tarvelo::services
