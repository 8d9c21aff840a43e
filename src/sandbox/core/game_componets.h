/*
 * Gathers references to the scene's services in one object that can be handed around whole. It
 * creates nothing and checks nothing: a field is empty until it has been assigned, so the object
 * must be filled before anything reads a service from it. The header names the service types
 * without including them, which keeps its users from depending on all of their headers.
 */
#pragma once

#include "engine/core/ref.h"

namespace tarvelo::shell {
// Declarations are enough for holding references. Code that calls a service must include that
// service's own header as well.
class CoinsAnimator;
class CoinsService;
class CompositeMaster;
class SceneLoader;
class SessionProgressService;
}  // namespace tarvelo::shell

namespace tarvelo::services {
class IIngameEventsPresenter;
}  // namespace tarvelo::services

namespace tarvelo::sandbox {

class AIEnemyHasher;
class AudioSystem;
class CameraController;
class CameraConverter;
class ControlButtonsHandler;
class DropWeaponButton;
class EntitiesToggleService;
class ExitCharacterButton;
class ExitVehicleButton;
class FireButton;
class IDestructionQueueHandler;
class IPhysicSimulator;
class JumpButton;
class LevelMeta;
class Pool;
class PoolHub;
class Reloader;
class ReviveSystem;
class SignalBus;
class SpawnObjects;
class TitanFireButton;
class VehicleRotationInput;

/// The scene's services, and the only way by which an entity reaches them. The composition root owns and fills it.
class GameComponets : public engine::Tracked {
public:
    // Most fields bear the name of their type, so the type is written with its namespace;
    // unqualified, the name would change its meaning inside the class. A new field of this kind
    // needs the same.
    engine::Ref<sandbox::SignalBus> SignalBus;
    engine::Ref<sandbox::Pool> Pool;
    engine::Ref<sandbox::PoolHub> PoolHub;
    engine::Ref<sandbox::Reloader> Reloader;
    engine::Ref<sandbox::LevelMeta> LevelMeta;
    engine::Ref<sandbox::SpawnObjects> SpawnObjects;
    engine::Ref<shell::CompositeMaster> CompositeMaster;
    engine::Ref<sandbox::CameraConverter> CameraConverter;
    engine::Ref<sandbox::CameraController> CameraController;
    engine::Ref<sandbox::EntitiesToggleService> EntitiesToggleService;
    engine::Ref<sandbox::ControlButtonsHandler> ControlButtonsHandler;
    engine::Ref<sandbox::JumpButton> JumpButton;
    engine::Ref<sandbox::ExitCharacterButton> ExitCharacterButton;
    engine::Ref<sandbox::ExitVehicleButton> ExitVehicleButton;
    engine::Ref<sandbox::DropWeaponButton> DropWeaponButton;
    engine::Ref<sandbox::VehicleRotationInput> VehicleRotationInput;
    engine::Ref<sandbox::FireButton> FireButton;
    engine::Ref<sandbox::TitanFireButton> TitanFireButton;
    engine::Ref<shell::CoinsAnimator> CoinsAnimator;
    engine::Ref<shell::CoinsService> CoinsService;
    engine::Ref<shell::SceneLoader> SceneLoader;
    engine::Ref<sandbox::AudioSystem> AudioSystem;
    engine::Ref<sandbox::ReviveSystem> ReviveSystem;
    engine::Ref<sandbox::AIEnemyHasher> AIEnemyHasher;
    engine::Ref<shell::SessionProgressService> SessionProgressService;
    // Here the field drops the `I` of its type, so the names don't clash and the type needs no
    // namespace.
    engine::Ref<IDestructionQueueHandler> DestructionQueueHandler;
    engine::Ref<services::IIngameEventsPresenter> IngameEventsPresenter;
    engine::Ref<IPhysicSimulator> PhysicSimulator;
};

}  // namespace tarvelo::sandbox
