#include "sandbox/scene/rules/revive_system.h"

#include "engine/animation/tweens.h"
#include "engine/content/fields.h"
#include "sandbox/characters/base_character.h"
#include "sandbox/characters/character_presenter.h"
#include "sandbox/characters/control/controll_interlayer.h"

namespace tarvelo::sandbox {

using namespace engine;

namespace {

constexpr Vec2 UpPosition{0, 3};
constexpr float SpawnDelay = 1;  // real seconds

/// It is out of the way at once.
void Remove(Ref<GameObject> object) {
    if (object) object->SetActive(false);
    Destroy(object);
}

}  // namespace

void ReviveSystem::Describe(Fields& fields) { fields.Required("prefab", _prefab); }

void ReviveSystem::Construct(GameComponets& gameComponets) { _gameComponets = gameComponets; }

void ReviveSystem::Initialize() {
    _gameComponets->SignalBus->CheckPointChanged.Subscribe(this, &ReviveSystem::UpdateCheckPoint);
}

void ReviveSystem::Init(GameObject& player, Vec2 position) {
    _player = player;
    _playerPosition = position;
}

void ReviveSystem::UpdateCheckPoint(const CheckPointSignal& signal) {
    if (!_lastCheckPoint || signal.Priority >= _lastCheckPoint->Priority) _lastCheckPoint = signal;
}

void ReviveSystem::Revive() {
    Tweens().DelayedCall(SpawnDelay, [this] { Respawn(); });
}

void ReviveSystem::Respawn() {
    const Vec2 position = (_lastCheckPoint ? _lastCheckPoint->Point->Position() : _playerPosition) + UpPosition;
    RespawnPlayer(position);
    _gameComponets->SignalBus->OnRevived();
}

void ReviveSystem::RespawnPlayer(Vec2 position) {
    if (_player) _player->GetComponent<ControllInterlayer>()->StopControll();
    Remove(_player);
    _player = Instantiate(_prefab, position, 0, Object())->Object();
    _player->GetComponent<CharacterPresenter>()->Construct(*_gameComponets);
    _player->GetComponent<ControllInterlayer>()->StartControll();
}

}  // namespace tarvelo::sandbox
