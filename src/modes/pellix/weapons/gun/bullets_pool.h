#pragma once

#include <vector>

#include "engine/content/template.h"
#include "modes/pellix/weapons/gun/bullet.h"
#include "shell/toolkit/objects_pool.h"

namespace tarvelo::shell {
class GameFactory;
}

namespace tarvelo::pellix {

class BulletAudioFacade;
class CharacterWeapon;
struct GameComponents;

/// The scene's bullets. Each goes back through the weapon that fired it when it dies.
class BulletsPool : public shell::ObjectsPool<Bullet> {
public:
    void Describe(engine::Fields& fields) override;
    void Construct(const GameComponents& game);
    /// The level's gun, which every bullet goes back through, also those made later.
    void Construct(CharacterWeapon& weapon);

    /// Takes back those that are still in flight.
    void PushAllBullets();

private:
    engine::Ref<Bullet> CreateInstance(const engine::Template<Bullet>& prefab, engine::GameObject& parent) override;

    engine::Ref<BulletAudioFacade> _audioFacade;

    engine::Ref<shell::GameFactory> _gameFactory;
    engine::Ref<CharacterWeapon> _weapon;
    std::vector<engine::Ref<Bullet>> _allBullets;
};

}  // namespace tarvelo::pellix
