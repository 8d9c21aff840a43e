/*
 * Creates the bullets and keeps a list of all of them, in flight or not. The list lets a new
 * weapon reach bullets that already exist, while CreateInstance gives the current weapon to later
 * ones.
 */
#include "modes/pellix/weapons/gun/bullets_pool.h"

#include "engine/content/fields.h"
#include "modes/pellix/scene/game_components.h"
#include "modes/pellix/sound/audio_facades.h"
#include "modes/pellix/sound/pellix_audio.h"
#include "modes/pellix/weapons/character_weapon.h"
#include "shell/toolkit/game_factory.h"

namespace tarvelo::pellix {

using namespace engine;

void BulletsPool::Describe(Fields& fields) {
    shell::ObjectsPool<Bullet>::Describe(fields);
    fields.Required("audioFacade", _audioFacade);
}

void BulletsPool::Construct(const GameComponents& game) {
    _gameFactory = game.GameFactory;
    _audioFacade->Construct(*game.PellixAudioService);
}

void BulletsPool::Construct(CharacterWeapon& weapon) {
    _weapon = weapon;
    for (const Ref<Bullet>& bullet : _allBullets) bullet->Construct(weapon, *_audioFacade);
}

void BulletsPool::PushAllBullets() {
    // Goes through the whole list, so Push also gets bullets that are not in flight.
    for (const Ref<Bullet>& bullet : _allBullets) Push(bullet);
}

Ref<Bullet> BulletsPool::CreateInstance(const Template<Bullet>& prefab, GameObject& parent) {
    const Ref<Bullet> bullet = _allBullets.emplace_back(_gameFactory->Create(prefab, parent));
    // Bullets made before there is a weapon receive it later, in Construct.
    if (_weapon) bullet->Construct(*_weapon, *_audioFacade);
    return bullet;
}

}  // namespace tarvelo::pellix
