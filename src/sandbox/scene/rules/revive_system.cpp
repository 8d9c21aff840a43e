/*
 * Replaces the player, and the level's vehicle if one was announced, a moment after a revive is
 * asked for. Signals keep the best checkpoint and the latest vehicle up to date, while Init
 * supplies the player to replace and the fallback position. Construct must come before Initialize,
 * which subscribes through the components it stores.
 */
#include "sandbox/scene/rules/revive_system.h"

#include "engine/animation/tweens.h"
#include "engine/content/fields.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigid_body.h"
#include "sandbox/characters/base_character.h"
#include "sandbox/characters/character.h"
#include "sandbox/characters/character_presenter.h"
#include "sandbox/characters/control/controll_interlayer.h"
#include "sandbox/items/seats/character_seat.h"
#include "sandbox/items/vehicles/base_vehicle_logic.h"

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
    _gameComponets->SignalBus->ReviveVehicleChanged.Subscribe(this, &ReviveSystem::UpdateReviveVehicle);
}

void ReviveSystem::Init(GameObject& player, Vec2 position) {
    _player = player;
    _playerPosition = position;
}

void ReviveSystem::UpdateCheckPoint(const CheckPointSignal& signal) {
    // An equal priority also replaces, so among checkpoints with the default 0 the latest one
    // counts. After 0 and 2, a checkpoint of priority 1 is ignored.
    if (!_lastCheckPoint || signal.Priority >= _lastCheckPoint->Priority) _lastCheckPoint = signal;
}

void ReviveSystem::UpdateReviveVehicle(const ReviveVehicleSignal& signal) {
    _vehiclePrefab = signal.BaseVehicle;
    _lastVehicle = signal.LastVehicle;
}

void ReviveSystem::Revive() {
    Tweens().DelayedCall(SpawnDelay, [this] { Respawn(); });
}

void ReviveSystem::Respawn() {
    // The lift applies to both choices: a checkpoint at (10, 1) gives a spawn at (10, 4).
    const Vec2 position = (_lastCheckPoint ? _lastCheckPoint->Point->Position() : _playerPosition) + UpPosition;
    // The player comes first because RespawnVehicle seats whatever character _player holds by
    // then.
    RespawnPlayer(position);
    if (_vehiclePrefab) RespawnVehicle(position);
    // The win and lose listeners clear their lost flags on this signal, so it waits until the new
    // player and vehicle are in place.
    _gameComponets->SignalBus->OnRevived();
}

void ReviveSystem::RespawnPlayer(Vec2 position) {
    if (_player) _player->GetComponent<ControllInterlayer>()->StopControll();
    Remove(_player);
    _player = Instantiate(_prefab, position, 0, Object())->Object();
    _player->GetComponent<CharacterPresenter>()->Construct(*_gameComponets);
    _player->GetComponent<ControllInterlayer>()->StartControll();
}

/// The wreck goes, and a new vehicle comes with the new player in its driver's seat. A level's own vehicle stays out of
/// the `Pool`, so that breaking this one also loses.
void ReviveSystem::RespawnVehicle(Vec2 position) {
    if (_lastVehicle) {
        // A wreck has thrown its wheels off, and they would outlive it.
        for (const Ref<WheelJoint>& joint : _lastVehicle->WheelJoint2Ds()) {
            if (const Ref<RigidBody> wheel = joint->ConnectedBody()) Remove(wheel->Object());
        }
        Remove(_lastVehicle->Object());
    }
    // Keeping the new vehicle here lets a second revive clear it away as well.
    _lastVehicle = Instantiate(_vehiclePrefab, position, 0, Object());
    _lastVehicle->Construct(*_gameComponets);

    const auto rider = _player->GetComponent<Character>();
    if (!rider) return;
    // If no driver's seat is free, the loop runs out and the player stays unseated.
    for (const Ref<CharacterSeat>& seat : _lastVehicle->Object().GetComponentsInChildren<CharacterSeat>()) {
        if (seat->DriverSeat() && !seat->IsBusy()) return _lastVehicle->SeatCharacter(*rider, *seat);
    }
}

}  // namespace tarvelo::sandbox
