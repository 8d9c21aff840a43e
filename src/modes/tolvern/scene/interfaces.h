/*
 * The contracts by which the scene's parts reach each other: the factory, spawner, player, HUD,
 * game state, menu and shaker. The composite root passes the real objects around behind these
 * types, so most users need neither the concrete classes nor their headers. Presenter types are
 * only declared here; code that uses what Create returns has to include their definitions.
 */
#pragma once

#include <functional>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "modes/tolvern/scene/tolvern_kinds.h"

namespace tarvelo::engine {
class GameObject;
class Image;
}  // namespace tarvelo::engine

namespace tarvelo::tolvern {

class BaseEnemyPresenter;
class BaseObjecPresenter;
class LevelPresenter;
struct GrenadeCountData;

class IFactory {
public:
    virtual ~IFactory() = default;

    /// Empty entries of the level list count too.
    virtual int MaxLevelsCount() const = 0;
    // Each is a new copy of the template, or empty when there is none.
    virtual engine::Ref<BaseEnemyPresenter> Create(TolvernEnemiesType type) const = 0;
    virtual engine::Ref<BaseObjecPresenter> Create(TolvernObjectType type) const = 0;
    // Numbers start at 0 and run below MaxLevelsCount(), but a number in that range can still give
    // an empty result.
    virtual engine::Ref<LevelPresenter> Create(int levelNumber) const = 0;
};

class IEnemySpawner {
public:
    virtual ~IEnemySpawner() = default;
    virtual void Continue() = 0;
    // The player calls this on death and Continue at the end of a revive.
    virtual void Stop() = 0;
};

class IPlayer {
public:
    virtual ~IPlayer() = default;
    virtual engine::GameObject& Transform() const = 0;
    virtual bool IsDead() const = 0;
    // The player goes back to its idle clip and stops shooting.
    virtual void OnWin() = 0;
    virtual void TakeDamage(float damage) = 0;
    virtual void ThrowGrenade(TolvernObjectType type, engine::Vec2 position) = 0;
};

/// Whatever bullets and blasts hurt.
class IDamagable {
public:
    virtual ~IDamagable() = default;
    // Overloads IPlayer's TakeDamage, so a class that is both, like PlayerPresenter, has to
    // implement the two.
    virtual void TakeDamage(float damage, DamageType type) = 0;
};

class ITolvernHUD {
public:
    virtual ~ITolvernHUD() = default;
    virtual void OnAllEnemieDead() = 0;
    // Keep onRevived and call it later, never from inside this call, because the figure is marked
    // dead only after it returns.
    virtual void OnPlayerDead(std::function<void()> onRevived) = 0;
    virtual void SetGrenadesCount(const std::vector<GrenadeCountData>& data) = 0;
    // Gets the current health and then the maximum, so a revive at half of 20 arrives as 10 and
    // 20. On a fatal hit it comes after OnPlayerDead.
    virtual void OnPlayerHealthChanged(float value, float maxFloat) = 0;
};

class ITolvernGameState {
public:
    virtual ~ITolvernGameState() = default;
    virtual bool GameWin() const = 0;
};

class IConsumeItemsMenu {
public:
    virtual ~IConsumeItemsMenu() = default;
    virtual bool ItemDragging() const = 0;
    virtual void OnItemDragged(TolvernObjectType type, engine::Ref<engine::Image> image) = 0;
};

class ICameraShaker {
public:
    virtual ~ICameraShaker() = default;
    // CameraShaker drops the fraction of vibrato and divides by time: 10.9 over 0.5 seconds
    // becomes 20 swings a second. With a time of zero or less it doesn't divide.
    virtual void Shake(float time, float vibrato, float strenght) = 0;
};

}  // namespace tarvelo::tolvern
