#include "modes/pellix/weapons/gun/bullets_pool.h"

#include "engine/content/fields.h"
#include "modes/pellix/scene/game_components.h"
#include "modes/pellix/sound/audio_facades.h"
#include "modes/pellix/sound/pellix_audio.h"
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

void BulletsPool::PushAllBullets() {
    for (const Ref<Bullet>& bullet : _allBullets) Push(bullet);
}

Ref<Bullet> BulletsPool::CreateInstance(const Template<Bullet>& prefab, GameObject& parent) {
    const Ref<Bullet> bullet = _allBullets.emplace_back(_gameFactory->Create(prefab, parent));
    bullet->Construct(*_audioFacade);
    bullet->Died.Subscribe(this, [this, bullet] { Push(bullet); });
    return bullet;
}

}  // namespace tarvelo::pellix
