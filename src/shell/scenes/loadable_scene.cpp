/*
 * Turns a scene's enumerator into its content name by a table that is built on the first call and,
 * being static, keeps the returned references valid.
 */
#include "shell/scenes/loadable_scene.h"

#include <map>

namespace tarvelo::shell {

const std::string& SceneName(LoadableScene scene) {
    // Name and enumerator may differ, as KillThem gives "Pellix", so a new enumerator needs its
    // own row here.
    static const std::map<LoadableScene, std::string> _links = {
        {LoadableScene::Menu, "Menu"},           {LoadableScene::Sandbox, "Sandbox"},
        {LoadableScene::KillThem, "Pellix"},     {LoadableScene::SpaceFight, "Quickpellix"},
        {LoadableScene::AshvaleZ, "Grimhold"},   {LoadableScene::Drumfire, "Drumfire"},
        {LoadableScene::Zorpfling, "Zorpfling"}, {LoadableScene::VelkinMode, "VelkinMode"},
        {LoadableScene::Tolvern, "Tolvern"},
    };
    return _links.at(scene);
}

}  // namespace tarvelo::shell
