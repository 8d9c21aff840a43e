#pragma once

#include <string>

namespace tarvelo::shell {

enum class LoadableScene { Menu, Sandbox, KillThem, SpaceFight, AshvaleZ, Drumfire, Zorpfling, VelkinMode, Tolvern };

// Places in content/engine/scenes.yaml.
inline constexpr int BootSceneIndex = 0;
inline constexpr int MenuSceneIndex = 1;

/// Its name in content/engine/scenes.yaml. Throws for a value that is no member.
const std::string& SceneName(LoadableScene scene);

}  // namespace tarvelo::shell
