/*
 * Sells upgrades row by row, with one shared purchase path and a product class for what each
 * purchase changes. A click reaches TryIncreaseLevel, which checks the price, raises UpgradeLevel,
 * takes the money and then calls the product's BuyUpgrade to raise the progress record and the
 * live object. UpgradeLevel is the row's working copy, while the record in the progress data is
 * what it is loaded from. Construct has to come before Initialize, because it sets the pointers
 * that Initialize reads.
 */
#include "modes/grimhold/shop/upgrade_products.h"

#include "engine/animation/tweens.h"
#include "engine/content/content_library.h"
#include "engine/core/game_object.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "modes/grimhold/allies/ally_presenter.h"
#include "modes/grimhold/coins/wallet_presenter.h"
#include "modes/grimhold/player/stats.h"
#include "modes/grimhold/weapons/fire_weapon_presenter.h"

namespace tarvelo::grimhold {

using namespace engine;

namespace {

constexpr Color White{1, 1, 1, 1};
constexpr Color Black{0, 0, 0, 1};
constexpr float PunchStrength = 0.1F;
constexpr float PunchDuration = 0.5F;

}  // namespace

void UpgradeView::Describe(Fields& fields) {
    // Optional because, among these rows, only PlayerUpgradeProduct reads it, to choose between
    // speed and health.
    fields.Optional("type", Type);
    fields.Required("config", _config);
    fields.Required("levelView", LevelView);
    fields.Required("activeIcon", ActiveIcon);
    fields.Required("upIcon", UpIcon);
    fields.Required("buyButton", BuyButton);
    fields.Required("nameText", NameText);
    fields.Required("priceText", PriceText);
    fields.Required("levelText", LevelText);
}

void UpgradeView::Construct(shell::GrimholdZData& /*data*/, Ref<ParticleSystem> effect,
                            IShopEventHandler& shopEventHandler, std::function<void()> update) {
    _update = std::move(update);
    OnUpgradeFX = std::move(effect);
    _shopEventHandler = &shopEventHandler;
    // The row starts at scale zero, so it stays out of sight until it is grown.
    Object().SetLocalScale({0, 0});
    BuyButton->Clicked.Subscribe(this, [this] { OnBuyButtonClick(); });
}

// With three prices, levels 0, 1 and 2 can still be bought from and level 3 is full. The
// comparison also takes in a loaded level beyond the end of the list.
bool UpgradeView::IsMax() const { return UpgradeLevel >= static_cast<int>(_config->Prices().size()); }

// IsMax is tested first because it keeps the price index in range. Before a handler is set nothing
// can be bought.
bool UpgradeView::CanBuy() const {
    return !IsMax() && _shopEventHandler != nullptr && _shopEventHandler->CanBuy(_config->Prices()[UpgradeLevel]);
}

// The order matters: UpdateVisible hides LevelView on a full row, since a full row cannot be
// bought, and UpdateUpgrade then shows it again for the MAX label.
void UpgradeView::Refresh() {
    UpdateVisible();
    UpdateUpgrade();
}

void UpgradeView::UpdateVisible() {
    const bool canBuy = CanBuy();
    ActiveIcon->SetEnabled(canBuy);
    LevelView->Object().SetActive(canBuy);
    NameText->SetColor(canBuy ? White : Black);
}

void UpgradeView::UpdateUpgrade() {
    if (IsMax()) {
        PriceText->SetText("FULL");
        LevelView->Object().SetActive(true);
        UpIcon->Object().SetActive(false);
        BuyButton->SetInteractable(false);
        LevelText->SetText("MAX");
        return;
    }
    // The label runs one ahead of the levels bought: with prices 100 and 250, level 0 shows 100
    // and lvl1, level 1 shows 250 and lvl2, and level 2 takes the branch above.
    PriceText->SetText(std::to_string(_config->Prices()[UpgradeLevel]));
    LevelText->SetText("lvl" + std::to_string(UpgradeLevel + 1));
    // The button stays pressable even when the player is short of money; TryIncreaseLevel turns
    // such a click down.
    BuyButton->SetInteractable(true);
}

// The redraw and the callback run after a refused click too, so the callback must not take a call
// as proof of a purchase.
void UpgradeView::OnBuyButtonClick() {
    TryIncreaseLevel();
    Refresh();
    if (_update) _update();
}

void UpgradeView::TryIncreaseLevel() {
    if (!CanBuy()) return;
    // Read before the level rises. At level 0 with prices 100 and 250 this takes 100; read
    // afterwards it would take 250, and on the last level it would run past the end of the list.
    const int price = _config->Prices()[UpgradeLevel];
    // Full size is set first, so the punch does not start from a row that is still growing.
    Object().SetLocalScale({1, 1});
    // Raised before BuyUpgrade, so the products see the new level there; AllyUpgradeProduct stores
    // it.
    ++UpgradeLevel;
    _shopEventHandler->Remove(price);
    BuyUpgrade();
    if (OnUpgradeFX) OnUpgradeFX->Play();
    // The earlier punch is finished off first, so quick purchases don't leave two tweens pulling
    // at the same scale.
    TweenFactory::Complete(_tween);
    _tween = Tweens().PunchScale(Object(), PunchStrength, PunchDuration, {.Vibrato = 0, .Elasticity = 0});
}

void DoorUpgradeProduct::Construct(shell::GrimholdZData& data, Ref<ParticleSystem> effect,
                                   IShopEventHandler& shopEventHandler, std::function<void()> update) {
    UpgradeView::Construct(data, std::move(effect), shopEventHandler, std::move(update));
    _doorsData = &*data.DoorsData;
}

// One row can serve many doors: each call picks the record by guid. The pointer is cleared first
// so that a guid with no match shows level 0 and does not go on raising the previous door's
// record.
void DoorUpgradeProduct::Initialize(IStatsUpgrade& statsUpgrade, const std::string& guid) {
    _statsUpgrade = &statsUpgrade;
    _doorUpgradeData = nullptr;
    for (const auto& door : _doorsData->Doors) {
        if (door->Guid == guid) {
            _doorUpgradeData = &*door;
            break;
        }
    }
    UpgradeLevel = _doorUpgradeData != nullptr ? _doorUpgradeData->Level : 0;
    Refresh();
}

void DoorUpgradeProduct::BuyUpgrade() {
    if (_doorUpgradeData != nullptr) ++_doorUpgradeData->Level;
    if (_statsUpgrade != nullptr) _statsUpgrade->IncreaseHealth();
}

// The level is loaded here and not in Initialize; after that each purchase raises the row's copy
// and the record together. A Type other than Speed or Health leaves it as it was.
void PlayerUpgradeProduct::Construct(shell::GrimholdZData& data, Ref<ParticleSystem> effect,
                                     IShopEventHandler& shopEventHandler, std::function<void()> update) {
    UpgradeView::Construct(data, std::move(effect), shopEventHandler, std::move(update));
    _data = &*data.PlayersShopValuesData;
    if (Type == UpgradeType::Speed) UpgradeLevel = _data->SpeedLevel;
    if (Type == UpgradeType::Health) UpgradeLevel = _data->HealthLevel;
}

void PlayerUpgradeProduct::Initialize(IStatsUpgrade& statsUpgrade) {
    Refresh();
    _statsUpgrade = &statsUpgrade;
    Refresh();
}

void PlayerUpgradeProduct::BuyUpgrade() {
    if (_statsUpgrade == nullptr) return;
    if (Type == UpgradeType::Speed) {
        ++_data->SpeedLevel;
        _statsUpgrade->IncreaseSpeed();
    } else if (Type == UpgradeType::Health) {
        ++_data->HealthLevel;
        _statsUpgrade->IncreaseHealth();
    }
}

void WeaponUpgradeProduct::Describe(Fields& fields) {
    UpgradeView::Describe(fields);
    fields.Required("weaponType", _weaponType);
}

// Not an override, because of the fifth parameter. This is the version to call: the base one would
// leave _weaponsData null, and Initialize walks it without a check.
void WeaponUpgradeProduct::Construct(shell::GrimholdZData& data, Ref<ParticleSystem> effect,
                                     IShopEventHandler& shopEventHandler, std::function<void()> update,
                                     IFireWeaponUpgrade& fireWeaponUpgrade) {
    UpgradeView::Construct(data, std::move(effect), shopEventHandler, std::move(update));
    _fireWeaponUpgrade = &fireWeaponUpgrade;
    _weaponsData = &*data.WeaponsData;
    Object().SetActive(false);
}

void WeaponUpgradeProduct::Initialize() {
    _data = nullptr;
    for (const auto& weapon : _weaponsData->Weapons) {
        if (weapon->WeaponType == _weaponType) {
            _data = &*weapon;
            break;
        }
    }
    UpgradeLevel = _data != nullptr ? _data->Level : 0;
    Refresh();
}

// The record rises before UpgradeStats, so whatever reads the level there finds the new one. The
// row then copies the record, which has the last word on the level.
void WeaponUpgradeProduct::BuyUpgrade() {
    if (_data == nullptr) return;
    ++_data->Level;
    if (_fireWeaponUpgrade != nullptr) _fireWeaponUpgrade->UpgradeStats();
    UpgradeLevel = _data->Level;
}

// Defined here, where WeaponUpgradeConfig is a complete type; the header only declares it, and the
// Config member may need the full type to be made or destroyed.
DroneUpgradeProduct::DroneUpgradeProduct() = default;
DroneUpgradeProduct::~DroneUpgradeProduct() = default;

void DroneUpgradeProduct::Describe(Fields& fields) {
    UpgradeView::Describe(fields);
    fields.Optional("weaponType", _weaponType);
    // A second config under its own key: the base's private one holds the prices, and this one,
    // which hides it by name, holds what each level gains.
    fields.Required("upgradeConfig", _config);
}

void DroneUpgradeProduct::Construct(shell::GrimholdZData& data, Ref<ParticleSystem> effect,
                                    IShopEventHandler& shopEventHandler, std::function<void()> update) {
    UpgradeView::Construct(data, std::move(effect), shopEventHandler, std::move(update));
    _data = &*data.CombatDroneData;
    Object().SetActive(false);
}

void DroneUpgradeProduct::Initialize() {
    UpgradeLevel = _data->Level;
    Refresh();
}

void DroneUpgradeProduct::BuyUpgrade() {
    ++_data->Level;
    shell::WeaponData& gun = *_data->DronGunData;
    // Despite their names both values are fixed steps, not factors: damage 10 with a step of 2
    // becomes 12, and a cooldown of 0.5 with a step of 0.1 becomes 0.4.
    gun.Damage += _config->DamageMultiplier;
    gun.Cooldown -= _config->CooldownMultiplier;
    // The gun takes its numbers from its own level, so that rises too; and the drone in the air gains it at once.
    ++gun.Level;
    // The gun is asked for at each purchase and not kept, since the drone may have come or gone; a
    // null answer means there is none to update now.
    if (_liveGun) {
        if (IFireWeaponUpgrade* live = _liveGun()) live->UpgradeStats();
    }
    UpgradeLevel = _data->Level;
}

AllyUpgradeProduct::AllyUpgradeProduct() = default;
AllyUpgradeProduct::~AllyUpgradeProduct() = default;

void AllyUpgradeProduct::Describe(Fields& fields) {
    UpgradeView::Describe(fields);
    fields.Required("upgradeConfig", _config);
}

void AllyUpgradeProduct::Construct(shell::GrimholdZData& data, Ref<ParticleSystem> effect,
                                   IShopEventHandler& shopEventHandler, std::function<void()> update) {
    UpgradeView::Construct(data, std::move(effect), shopEventHandler, std::move(update));
    _allyUpgradeShopData = &*data.AllyUpgradeShopData;
    _weaponData = &*data.AllyUpgradeData->Weapon;
    // A first value only: Initialize replaces it with the level of the rifle's own record.
    UpgradeLevel = _allyUpgradeShopData->Level;
}

void AllyUpgradeProduct::Initialize() {
    UpgradeLevel = _weaponData->Level;
    Refresh();
}

void AllyUpgradeProduct::BuyUpgrade() {
    // The base has already raised UpgradeLevel: from level 1 it is 2 here, so the shop record gets
    // 2 and the rifle's record goes from 1 to 2 below.
    _allyUpgradeShopData->Level = UpgradeLevel;
    ++_weaponData->Level;
    _weaponData->Damage += _config->DamageMultiplier;
    _weaponData->Cooldown -= _config->CooldownMultiplier;
    // Those who stand guard built their rifles from the old level; the ones hired later read the new one.
    if (_allySpawner != nullptr) _allySpawner->OnUpgrade();
    UpgradeLevel = _weaponData->Level;
}

// This overload does not call the base one, so the handler, the callback and the click
// subscription come only from the inherited Construct; a row that is to sell needs both. The level
// is loaded here because the inherited Initialize merely refreshes.
void AllyRecruitProduct::Construct(shell::GrimholdZData& data, Ref<ParticleSystem> effect, IAllySpawner* allySpawner) {
    SetEffect(std::move(effect));
    _allySpawner = allySpawner;
    _allyRecruitShopData = &*data.AllyRecruitShopData;
    UpgradeLevel = _allyRecruitShopData->Level;
}

void AllyRecruitProduct::BuyUpgrade() {
    ++_allyRecruitShopData->Level;
    if (_allySpawner != nullptr) _allySpawner->OnBuy();
}

}  // namespace tarvelo::grimhold
