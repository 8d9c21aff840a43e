#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/content/config.h"
#include "engine/content/fields.h"
#include "engine/core/component.h"
#include "shell/progress/grimhold_data.h"

namespace tarvelo::engine {
class Button;
class Image;
class Label;
class ParticleSystem;
class Tween;
}  // namespace tarvelo::engine

namespace tarvelo::grimhold {

class IAllySpawner;
class IFireWeaponUpgrade;
class IShopEventHandler;
class IStatsUpgrade;
struct WeaponUpgradeConfig;

enum class UpgradeType { Default, Door, Speed, Weapon, Health, AllyRecruit, AllyUpgrade };
enum class ConfigType { Default, GradeOne, GradeTwo, GradeThree };

/// What each level of a row costs, one price a level.
struct UpgradeConfig {
    std::vector<int> _prices;
    ConfigType ConfigValue = ConfigType::Default;
    float ScaleFactor = 1;

    const std::vector<int>& Prices() const { return _prices; }
    void Describe(engine::Fields& fields) {
        fields.Required("prices", _prices);
        fields.Optional("ConfigValue", ConfigValue);
        fields.Optional("ScaleFactor", ScaleFactor);
    }
};

/// One row of a shop menu: a name, a level, a price and a buy button. A row of n prices can be bought n times.
class UpgradeView : public engine::Component {
public:
    UpgradeType Type = UpgradeType::Default;
    int UpgradeLevel = 0;  // levels bought

    void Describe(engine::Fields& fields) override;
    virtual void Construct(shell::GrimholdZData& data, engine::Ref<engine::ParticleSystem> effect,
                           IShopEventHandler& shopEventHandler, std::function<void()> update);
    /// Refreshes the row as it is opened.
    virtual void Initialize() { Refresh(); }

    bool IsMax() const;
    bool CanBuy() const;
    void Refresh();
    /// The tween that is growing or shrinking the row, which a new one replaces.
    engine::Ref<engine::Tween>& ShowTween() { return _showTween; }

protected:
    virtual void BuyUpgrade() = 0;
    void SetEffect(engine::Ref<engine::ParticleSystem> effect) { OnUpgradeFX = std::move(effect); }

    engine::Ref<engine::Label> NameText;

private:
    void OnBuyButtonClick();
    void TryIncreaseLevel();
    void UpdateVisible();
    void UpdateUpgrade();

    engine::Config<UpgradeConfig> _config;
    engine::Ref<engine::Image> LevelView;
    engine::Ref<engine::Image> ActiveIcon;
    engine::Ref<engine::Image> UpIcon;
    engine::Ref<engine::Button> BuyButton;
    engine::Ref<engine::Label> PriceText;
    engine::Ref<engine::Label> LevelText;
    engine::Ref<engine::ParticleSystem> OnUpgradeFX;
    IShopEventHandler* _shopEventHandler = nullptr;
    std::function<void()> _update;
    engine::Ref<engine::Tween> _tween;
    engine::Ref<engine::Tween> _showTween;
};

/// A door's health: each level raises the door opened in its zone.
class DoorUpgradeProduct : public UpgradeView {
public:
    void Construct(shell::GrimholdZData& data, engine::Ref<engine::ParticleSystem> effect,
                   IShopEventHandler& shopEventHandler, std::function<void()> update) override;
    void Initialize(IStatsUpgrade& statsUpgrade, const std::string& guid);

private:
    void BuyUpgrade() override;

    shell::DoorsData* _doorsData = nullptr;
    shell::DoorUpgradeData* _doorUpgradeData = nullptr;
    IStatsUpgrade* _statsUpgrade = nullptr;
};

/// The player's speed or health, by its `Type`.
class PlayerUpgradeProduct : public UpgradeView {
public:
    void Construct(shell::GrimholdZData& data, engine::Ref<engine::ParticleSystem> effect,
                   IShopEventHandler& shopEventHandler, std::function<void()> update) override;
    void Initialize(IStatsUpgrade& statsUpgrade);

private:
    void BuyUpgrade() override;

    shell::PlayersShopValuesData* _data = nullptr;
    IStatsUpgrade* _statsUpgrade = nullptr;
};

/// One firearm's damage and rate of fire.
class WeaponUpgradeProduct : public UpgradeView {
public:
    void Describe(engine::Fields& fields) override;
    void Construct(shell::GrimholdZData& data, engine::Ref<engine::ParticleSystem> effect,
                   IShopEventHandler& shopEventHandler, std::function<void()> update,
                   IFireWeaponUpgrade& fireWeaponUpgrade);
    void Initialize() override;
    shell::WeaponType WeaponType() const { return _weaponType; }

private:
    void BuyUpgrade() override;

    shell::WeaponType _weaponType = shell::WeaponType::Default;
    shell::WeaponData* _data = nullptr;
    shell::WeaponsData* _weaponsData = nullptr;
    IFireWeaponUpgrade* _fireWeaponUpgrade = nullptr;
};

/// The combat drone's gun: each level makes it hit harder and fire sooner, the drone in the air as well.
class DroneUpgradeProduct : public UpgradeView {
public:
    using LiveGun = std::function<IFireWeaponUpgrade*()>;

    DroneUpgradeProduct();
    ~DroneUpgradeProduct() override;

    void Describe(engine::Fields& fields) override;
    void Construct(shell::GrimholdZData& data, engine::Ref<engine::ParticleSystem> effect,
                   IShopEventHandler& shopEventHandler, std::function<void()> update) override;
    void Initialize() override;
    /// How to reach the gun of the drone that flies now, if one does.
    void SetLiveGun(LiveGun liveGun) { _liveGun = std::move(liveGun); }
    shell::WeaponType WeaponType() const { return _weaponType; }

private:
    void BuyUpgrade() override;

    shell::WeaponType _weaponType = shell::WeaponType::CombatDrone;
    engine::Config<WeaponUpgradeConfig> _config;
    shell::CombatDroneData* _data = nullptr;
    LiveGun _liveGun;
};

/// The recruits' rifles: each level makes every one of them hit harder and fire sooner, those who stand guard now
/// and those hired later.
class AllyUpgradeProduct : public UpgradeView {
public:
    AllyUpgradeProduct();
    ~AllyUpgradeProduct() override;

    void Describe(engine::Fields& fields) override;
    void Construct(shell::GrimholdZData& data, engine::Ref<engine::ParticleSystem> effect,
                   IShopEventHandler& shopEventHandler, std::function<void()> update) override;
    void Initialize() override;
    void SetAllySpawner(IAllySpawner* allySpawner) { _allySpawner = allySpawner; }

private:
    void BuyUpgrade() override;

    engine::Config<WeaponUpgradeConfig> _config;
    shell::AllyUpgradeShopData* _allyUpgradeShopData = nullptr;
    shell::WeaponData* _weaponData = nullptr;
    IAllySpawner* _allySpawner = nullptr;
};

/// Hires one more recruit, who walks to the next free defence point.
class AllyRecruitProduct : public UpgradeView {
public:
    void Construct(shell::GrimholdZData& data, engine::Ref<engine::ParticleSystem> effect, IAllySpawner* allySpawner);
    using UpgradeView::Construct;
    bool HasSpawner() const { return _allySpawner != nullptr; }

private:
    void BuyUpgrade() override;

    shell::AllyRecruitShopData* _allyRecruitShopData = nullptr;
    IAllySpawner* _allySpawner = nullptr;
};

}  // namespace tarvelo::grimhold
