/*
 * Walks the hero into the base's shop zones, taps the real buttons and checks each purchase in
 * several places: wallet, live stats, labels and the saved record. Standing in a zone opens its
 * rows and leaving closes them, so the tests alternate WalkTo with waits long enough for the row
 * animations. Several tests pass Record() back into OpenWith to prove that a purchase survives a
 * new scene. References to scene objects are therefore taken after the last OpenWith that precedes
 * their use, while plain numbers are carried across it.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "modes/grimhold/base/base_presenter.h"
#include "modes/grimhold/coins/wallet_presenter.h"
#include "modes/grimhold/days/game_state_handler_presenter.h"
#include "modes/grimhold/doors/door_presenter.h"
#include "modes/grimhold/hud/hud_presenter.h"
#include "modes/grimhold/player/character_movement.h"
#include "modes/grimhold/player/player_presenter.h"
#include "modes/grimhold/scene/composite_root.h"
#include "modes/grimhold/shop/shop.h"
#include "modes/grimhold/shop/unlockable_weapon_shop.h"
#include "modes/grimhold/shop/upgrade_products.h"
#include "modes/grimhold/weapons/fire_weapon_presenter.h"
#include "modes/grimhold/weapons/player_attacker.h"
#include "shell/progress/session_progress_service.h"
#include "support/grimhold_play.h"

namespace tarvelo::grimhold {

using namespace engine;
using shell::WeaponType;
using ::testing::ElementsAre;

namespace {

// Where the ground floor's shops stand.
constexpr float PlayerZone = -7.5F;
constexpr float WeaponZone = -3.8F;
constexpr float Pedestal = 2.6F;
// Lies outside the player, weapon and pedestal zones, between -3.8 and 2.6, so walking here closes
// whatever is open.
constexpr float Between = 0;

HUDPresenter& Hud() { return *Objects().Find<HUDPresenter>(); }
BasePresenter& Base() { return *Objects().Find<BasePresenter>(); }

/// The first object of that name, shown or not.
template <class T>
T& On(std::string_view name) {
    return *Named(name)->GetComponent<T>();
}

// Includes inactive objects, so a gun that is not in the hero's hand can be read too. Throwing for
// an unknown type gives a clear failure in place of a bad reference.
FireWeaponPresenter& Gun(WeaponType type) {
    for (const auto& gun : Objects().FindAll<FireWeaponPresenter>(Inactive::Include)) {
        if (gun->WeaponType() == type) return *gun;
    }
    throw std::runtime_error("no such gun");
}

/// Fills the wallet up or down to that many coins, as the game's own wallet.
void SetCoins(int coins) {
    // Moves the wallet by the difference through its own Add and Remove. From 70 to 1000 it adds
    // 930; the second test then finds the counts equal and removes nothing. An equal amount makes
    // no call at all.
    auto& wallet = *Objects().Find<WalletPresenter>();
    if (coins > wallet.Count()) wallet.Add(coins - wallet.Count());
    if (coins < wallet.Count()) wallet.Remove(wallet.Count() - coins);
}

DoorPresenter& Door(std::string_view guid) {
    for (const auto& door : Objects().FindAll<DoorPresenter>()) {
        if (door->Guid() == guid) return *door;
    }
    throw std::runtime_error("no such door");
}

// Reads the level from the saved data, not from the door object, so a test can tell that a
// purchase was recorded. A missing record gives -1, which can't be mistaken for level 0 of an
// unimproved door.
int DoorLevel(std::string_view guid) {
    for (const auto& record : Objects().Find<CompositeRoot>()->Data().DoorsData->Doors) {
        if (record->Guid == guid) return record->Level;
    }
    return -1;
}

WeaponType InHand() { return Objects().Find<PlayerPresenter>()->Attacker().Weapon()->WeaponType(); }

}  // namespace

TEST_F(GrimholdPlay, ThePlayerZoneSellsSpeedAndHealthUntilTheirLastPrice) {
    OpenFromMenu();
    // Pays for both first prices and leaves too little for a second: 170 - 50 - 50 = 70, while the
    // next speed level costs 100.
    SetCoins(170);
    ASSERT_TRUE(WalkTo(PlayerZone));
    player.Wait(0.5);
    EXPECT_TRUE(IsOpen("SpeedRow"));
    EXPECT_TRUE(IsOpen("HealthRow"));
    EXPECT_FALSE(IsOpen("DoorRow"));
    EXPECT_EQ(player.Read("SpeedRow/Badge/Level"), "lvl1");
    EXPECT_EQ(player.Read("SpeedRow/Buy/Label"), "50");
    EXPECT_EQ(player.Read("HealthRow/Buy/Label"), "50");
    EXPECT_FALSE(player.IsShown("BackpackButton"));

    // Kept as a plain number, since it is compared again after the scene has been reopened. One
    // level adds 0.2, so the four levels bought by then add 0.8.
    const float speed = Hero().StatsValue().Speed();
    player.Tap("SpeedRow/Buy");
    EXPECT_EQ(Wallet(), 120);
    EXPECT_FLOAT_EQ(Hero().StatsValue().Speed(), speed + 0.2F);
    // The record counts from zero and the badge from one: level 1 here is shown as "lvl2" below.
    EXPECT_EQ(Record().PlayersShopValuesData->SpeedLevel, 1);
    EXPECT_TRUE(Named("UpgradeFX")->GetComponent<ParticleSystem>()->IsPlaying()) << "the purchase sparkles";
    // Short on purpose: the punch is a passing change of scale and has to be read while it is
    // still under way.
    player.Wait(0.15);
    EXPECT_GT(Named("SpeedRow")->LocalScale().X, 1.01F) << "the row is punched";
    EXPECT_EQ(player.Read("SpeedRow/Badge/Level"), "lvl2");
    EXPECT_EQ(player.Read("SpeedRow/Buy/Label"), "100");

    const float maxHealth = Hero().StatsValue().MaxHealth();
    player.Tap("HealthRow/Buy");
    EXPECT_EQ(Wallet(), 70);
    EXPECT_FLOAT_EQ(Hero().StatsValue().MaxHealth(), maxHealth + 1);
    // The upgrade also fills the health to the new maximum; raising the maximum alone would leave
    // the hero one point short.
    EXPECT_FLOAT_EQ(Hero().StatsValue().Health(), Hero().StatsValue().MaxHealth());

    // Seventy coins pay for neither: both rows grey out, and a tap does nothing.
    for (const std::string_view row : {"SpeedRow", "HealthRow"}) {
        const auto& product = On<PlayerUpgradeProduct>(row);
        EXPECT_FALSE(product.CanBuy());
        EXPECT_EQ(Named(row)->Find("Name")->GetComponent<Label>()->Color(), Color::Black());
    }
    EXPECT_FALSE(player.IsShown("SpeedRow/Badge"));
    EXPECT_FALSE(Named("SpeedRow")->GetComponentInChildren<UpgradeView>()->IsMax());
    player.Tap("SpeedRow/Buy");
    EXPECT_EQ(Wallet(), 70);
    EXPECT_EQ(Record().PlayersShopValuesData->SpeedLevel, 1);

    // With enough, the speed is bought to its end.
    SetCoins(1000);
    // Level 1 is already bought, so three taps reach level 4. They cost 100, 200 and 400, which
    // leaves 300 of the 1000.
    for (int level = 1; level < 4; ++level) player.Tap("SpeedRow/Buy");
    EXPECT_EQ(Wallet(), 1000 - 100 - 200 - 400);
    EXPECT_EQ(player.Read("SpeedRow/Buy/Label"), "FULL");
    EXPECT_EQ(player.Read("SpeedRow/Badge/Level"), "MAX");
    EXPECT_FALSE(Named("SpeedRow")->Find("Buy")->GetComponent<Button>()->IsInteractable());
    player.Tap("SpeedRow/Buy");
    EXPECT_EQ(Wallet(), 300);

    // Leaving closes the rows, and brings the levels back in the next visit.
    ASSERT_TRUE(WalkTo(Between));
    player.Wait(0.4);
    EXPECT_FALSE(Named("SpeedRow")->IsActive());
    EXPECT_FALSE(Named("HealthRow")->IsActive());
    const shell::GrimholdZData saved = Record();
    // Opens a new scene from the saved record, so the speed and the labels below have to be
    // rebuilt from the stored levels.
    OpenWith(saved);
    EXPECT_FLOAT_EQ(Hero().StatsValue().Speed(), speed + 0.8F);
    ASSERT_TRUE(WalkTo(PlayerZone));
    player.Wait(0.5);
    EXPECT_EQ(player.Read("SpeedRow/Buy/Label"), "FULL");
    EXPECT_EQ(player.Read("HealthRow/Badge/Level"), "lvl2");
}

TEST_F(GrimholdPlay, TheWeaponZoneOpensARowForEachCarriedGunAndALevelMakesItHitHarderAndFaster) {
    OpenFromMenu();
    SetCoins(200);
    // Damage and cooldown are copied before the purchase, because the gun's own values change with
    // its level. The damage is also compared in the reopened scene at the end.
    const float damage = Gun(WeaponType::Revolver).DamageValue();
    const float cooldown = Gun(WeaponType::Revolver).CooldownValue();

    ASSERT_TRUE(WalkTo(WeaponZone));
    player.Wait(0.5);
    EXPECT_TRUE(IsOpen("RevolverRow"));
    EXPECT_FALSE(Named("BeretaRow")->IsActive()) << "one row per carried gun";
    EXPECT_EQ(player.Read("RevolverRow/Buy/Label"), "40");
    player.Tap("RevolverRow/Buy");
    EXPECT_EQ(Wallet(), 160);
    EXPECT_GT(Gun(WeaponType::Revolver).DamageValue(), damage);
    EXPECT_LT(Gun(WeaponType::Revolver).CooldownValue(), cooldown);
    EXPECT_EQ(Record().WeaponsData->Weapons[0]->Level, 1);

    // A step out and straight back in, within the row's closing: it stays.
    ASSERT_TRUE(WalkTo(WeaponZone + 1.4F, 10, 0.1F));
    player.Wait(0.5);
    ASSERT_TRUE(IsOpen("RevolverRow")) << "still inside at the zone's edge";
    bool closing = false;
    // Goes frame by frame to catch the first sign of closing, a scale below 0.99. One long wait
    // would let the row close completely and miss the case under test. The 40 frames keep a
    // failure from looping on.
    for (int step = 0; step < 40 && !closing; ++step) {
        HoldStick({1, 0});
        player.RunFrames(1);
        closing = Named("RevolverRow")->LocalScale().X < 0.99F;
    }
    ASSERT_TRUE(closing) << "stepping out starts the close";
    const float outAt = HeroPosition().X;
    // Turns back at once and goes half a unit inside the place where the closing was noticed, so
    // the zone is entered again while the row is still shrinking.
    for (int step = 0; step < 40 && HeroPosition().X > outAt - 0.5F; ++step) {
        HoldStick({-1, 0});
        player.RunFrames(1);
    }
    ReleaseStick();
    // Longer than the 0.4 s that a row gets to close elsewhere in these tests, so a close that was
    // not called off would have finished by now.
    player.Wait(0.6);
    EXPECT_TRUE(IsOpen("RevolverRow"));

    // In a fight the zones are dead.
    ASSERT_TRUE(WalkTo(Between));
    player.Wait(0.4);
    Fight();
    player.Wait(0.2);
    // Checks the colliders themselves; the walk into the zone below then shows the effect, a row
    // that stays closed. After the wave the same colliders must be on again.
    for (const Ref<Collider>& zone : Base().ShopCollisionHandler().Colliders()) EXPECT_FALSE(zone->IsEnabled());
    ASSERT_TRUE(WalkTo(WeaponZone));
    player.Wait(0.4);
    EXPECT_FALSE(Named("RevolverRow")->IsActive());
    ASSERT_TRUE(KiteUntilTheWaveEnds());
    for (const Ref<Collider>& zone : Base().ShopCollisionHandler().Colliders()) EXPECT_TRUE(zone->IsEnabled());

    // A record saved with a level makes the gun stronger from the start.
    const shell::GrimholdZData saved = Record();
    OpenWith(saved);
    EXPECT_GT(Gun(WeaponType::Revolver).DamageValue(), damage);
}

TEST_F(GrimholdPlay, EachDoorsZoneSellsThatDoorsOwnHealth) {
    OpenWith(RecordAt(0, 0, 0, 0, 2));  // the second floor bought
    SetCoins(200);
    // Serves both floors: the two door zones share this position, and the hero's height decides
    // which door is sold.
    constexpr float DoorZone = 11.1F;
    ASSERT_TRUE(WalkTo(DoorZone, 10, 0.2F));
    player.Wait(0.5);
    EXPECT_TRUE(IsOpen("DoorRow"));
    EXPECT_FALSE(Named("SpeedRow")->IsActive());
    EXPECT_EQ(player.Read("DoorRow/Badge/Level"), "lvl1");
    EXPECT_EQ(player.Read("DoorRow/Buy/Label"), "40");
    // The reference stays usable through the whole test, since no other scene is opened after it
    // is taken.
    DoorPresenter& ground = Door("door-1-right");
    const float health = ground.StatsValue().MaxHealth();
    player.Tap("DoorRow/Buy");
    EXPECT_EQ(Wallet(), 160);
    EXPECT_EQ(DoorLevel("door-1-right"), 1);
    EXPECT_FLOAT_EQ(ground.StatsValue().MaxHealth(), health + 5);
    EXPECT_FLOAT_EQ(ground.StatsValue().Health(), ground.StatsValue().MaxHealth());
    EXPECT_EQ(player.Read("DoorRow/Badge/Level"), "lvl2");
    EXPECT_EQ(player.Read("DoorRow/Buy/Label"), "80");

    // Upstairs, the other door's zone shows that door's level.
    ASSERT_TRUE(WalkTo(10, 5, 0.2F));
    HoldStick({0, 1});
    ASSERT_TRUE(player.WaitUntil([] { return HeroPosition().Y > 5.9F; }, 6));
    ReleaseStick();
    player.Wait(0.3);
    ASSERT_TRUE(WalkTo(DoorZone, 10, 0.2F));
    player.Wait(0.5);
    // Proves that the hero is on the upper floor. Without it, the row could belong to the ground
    // door below, at the same position along the base.
    EXPECT_NEAR(HeroPosition().Y, 6, 0.2F);
    EXPECT_TRUE(IsOpen("DoorRow"));
    EXPECT_EQ(player.Read("DoorRow/Badge/Level"), "lvl1");
    EXPECT_EQ(DoorLevel("door-2-right"), 0);
    // The ground door's level is read again to show that the two doors keep separate records.
    EXPECT_EQ(DoorLevel("door-1-right"), 1);
}

TEST_F(GrimholdPlay, ThePedestalSellsEachGunFromItsDayAndTheSlotButtonsAndBackpackFollow) {
    OpenFromMenu();
    ASSERT_TRUE(WalkTo(Pedestal));
    player.Wait(0.7);
    EXPECT_EQ(player.Read("Popup/Name"), "Bereta");
    EXPECT_EQ(player.Read("Waiting/Text"), "Unlock on day 3");
    EXPECT_FALSE(player.IsShown("UnlockButton"));
    EXPECT_FALSE(player.IsShown("LeftHand"));

    shell::GrimholdZData data = Record();
    data.GameStateData->AllDays = 4;
    // Days are stored from zero, so 4 is the fifth day, past the "Unlock on day 3" read above.
    data.GameStateData->CurrentDay = 4;
    // Half the Bereta's price of 60, so the first tap below finds the offer open but too dear.
    data.WalletData->Value = 30;
    OpenWith(data);
    ASSERT_TRUE(WalkTo(Pedestal));
    player.Wait(0.7);
    // Taken after OpenWith, because the pop-up of the earlier scene is not the one on show now.
    auto& view = On<UnlockableWeaponView>("Popup");
    EXPECT_TRUE(player.IsShown("UnlockButton")) << "day 5 is past the third";
    EXPECT_FALSE(player.IsShown("Waiting"));
    player.Tap("UnlockButton");
    EXPECT_EQ(Wallet(), 30);
    EXPECT_NEAR(view.ButtonColor().R, 0x8e / 255.0F, 0.01F) << "short of coins it only shows the locked colour";
    EXPECT_THAT(Record().WeaponsData->BoughtWeapons, ElementsAre(WeaponType::Revolver));

    SetCoins(100);
    player.Tap("UnlockButton");
    // 100 - 60 leaves 40. The same tap records the gun as bought, puts it in the free second hand,
    // draws it and moves the pedestal to the next offer.
    EXPECT_EQ(Wallet(), 40);
    EXPECT_THAT(Record().WeaponsData->BoughtWeapons, ElementsAre(WeaponType::Revolver, WeaponType::Bereta));
    EXPECT_THAT(Record().WeaponsData->ChosenWeapons, ElementsAre(WeaponType::Revolver, WeaponType::Bereta));
    EXPECT_EQ(InHand(), WeaponType::Bereta);
    EXPECT_EQ(player.Read("Popup/Name"), "Machinegun");
    EXPECT_EQ(Record().UnlockableWeaponsData->Type, WeaponType::Machinegun);

    ASSERT_TRUE(WalkTo(Between));
    player.Wait(0.8);
    EXPECT_TRUE(player.IsShown("LeftHand"));
    EXPECT_TRUE(player.IsShown("RightHand"));
    WeaponButtonsHandler& hands = Hud().WeaponButtons();
    EXPECT_TRUE(hands.RightButton().IsActive);
    EXPECT_FALSE(hands.LeftButton().IsActive);
    EXPECT_TRUE(player.IsShown("BackpackButton"));

    // The left button takes the revolver; the right one's cover drains for a second, and taps on it wait.
    player.Tap("LeftHand");
    EXPECT_EQ(InHand(), WeaponType::Revolver);
    // Well inside the cover's one-second drain. With the 0.9 s below it makes 1.2 s, by which time
    // the cover must be empty and the button must work again.
    player.Wait(0.3);
    EXPECT_GT(hands.RightButton().CoverFill(), 0.3F);
    player.Tap("RightHand");
    EXPECT_EQ(InHand(), WeaponType::Revolver);
    player.Wait(0.9);
    EXPECT_FLOAT_EQ(hands.RightButton().CoverFill(), 0);
    player.Tap("RightHand");
    EXPECT_EQ(InHand(), WeaponType::Bereta);

    // A third gun takes the right hand.
    SetCoins(150);
    ASSERT_TRUE(WalkTo(Pedestal));
    player.Wait(0.7);
    player.Tap("UnlockButton");
    // The Bereta gives up its place in the hands but stays bought, which is why the backpack below
    // lists it as "free".
    EXPECT_THAT(Record().WeaponsData->ChosenWeapons, ElementsAre(WeaponType::Revolver, WeaponType::Machinegun));
    ASSERT_TRUE(WalkTo(Between));
    player.Wait(0.8);

    // Its button hides while a shop's rows are open.
    EXPECT_TRUE(player.IsShown("BackpackButton"));
    ASSERT_TRUE(WalkTo(PlayerZone));
    player.Wait(0.5);
    EXPECT_FALSE(player.IsShown("BackpackButton"));
    ASSERT_TRUE(WalkTo(Between));
    player.Wait(0.8);

    // The backpack: the right hand is the chosen one; both carried guns are blocked, unbought ones locked.
    player.Tap("BackpackButton");
    player.Wait(0.5);
    const BackpackHandler& backpack = Hud().Backpack();
    EXPECT_TRUE(backpack.IsOpen());
    EXPECT_TRUE(backpack.AvailableSlots()[1]->IsActive);
    std::vector<std::string> states;
    // Reduces each gun to one word, and blocked is tested first, so a gun that is both blocked and
    // locked reads "blocked". The list is in the order of the gun buttons: index 1 is "Gun2", the
    // Bereta.
    for (const auto& gun : backpack.AvailableWeapons()) {
        states.push_back(gun->IsBlocked ? "blocked" : gun->IsLocked ? "locked" : "free");
    }
    EXPECT_THAT(states, ElementsAre("blocked", "free", "blocked", "locked", "locked", "locked", "locked"));
    // The left hand, then the Bereta: it goes there, and on the HUD.
    player.Tap("LeftSlot");
    player.Tap("Gun2");
    // The first place is the left hand and the second the right. The Bereta replaces the revolver
    // on the left, which frees the revolver in the list, and the Machinegun stays where it was.
    EXPECT_THAT(Record().WeaponsData->ChosenWeapons, ElementsAre(WeaponType::Bereta, WeaponType::Machinegun));
    EXPECT_EQ(hands.LeftButton().WeaponType, WeaponType::Bereta);
    EXPECT_TRUE(backpack.AvailableWeapons()[1]->IsBlocked);
    EXPECT_FALSE(backpack.AvailableWeapons()[0]->IsBlocked);
    player.Tap("Backpack/Frame/Close");
    player.Wait(0.5);
    EXPECT_FALSE(backpack.IsOpen());
    EXPECT_TRUE(player.IsShown("BackpackButton"));

    // Hidden in a fight.
    Fight();
    player.Wait(0.3);
    EXPECT_FALSE(player.IsShown("BackpackButton"));
}

TEST_F(GrimholdPlay, ABackpackOpenedBeforeTheHudMarksAHandPutsNoGunAnywhere) {
    OpenFromMenu();
    shell::GrimholdZData data = Record();
    data.GameStateData->AllDays = 4;
    data.GameStateData->CurrentDay = 4;
    data.WalletData->Value = 100;
    OpenWith(data);
    ASSERT_TRUE(WalkTo(Pedestal));
    player.Wait(0.7);
    // No wait may come between this tap and the next: given time, the slot buttons would grow and
    // mark a hand, and the unmarked state would be gone.
    player.Tap("UnlockButton");
    // The backpack's button is there at once; the slot buttons mark the saved hand only once they have grown.
    player.Tap("BackpackButton");
    // Confirms that the state under test was really reached; with a hand already marked, the
    // checks that follow would prove nothing.
    EXPECT_FALSE(Hud().WeaponButtons().LeftButton().IsActive || Hud().WeaponButtons().RightButton().IsActive);
    player.Wait(0.5);
    const BackpackHandler& backpack = Hud().Backpack();
    ASSERT_TRUE(backpack.IsOpen());
    EXPECT_FALSE(backpack.AvailableSlots()[0]->IsActive || backpack.AvailableSlots()[1]->IsActive);
    player.Tap("Gun3");  // not bought: it takes no tap
    EXPECT_FALSE(backpack.AvailableWeapons()[2]->Button()->IsInteractable());
    // The revolver and the Bereta are carried and blocked; with no hand chosen nothing moves.
    EXPECT_TRUE(backpack.AvailableWeapons()[0]->IsBlocked);
    EXPECT_TRUE(backpack.AvailableWeapons()[1]->IsBlocked);
    EXPECT_THAT(Record().WeaponsData->ChosenWeapons, ElementsAre(WeaponType::Revolver, WeaponType::Bereta));
    player.Tap("Backpack/Frame/Close");
    player.Wait(0.5);

    // With a third gun free in the list: the same unmarked state, put back by hand, and that gun tapped first.
    SetCoins(150);
    // The hero is still standing at the pedestal, so the next offer can be bought without a walk.
    player.Tap("UnlockButton");
    player.Wait(0.5);
    EXPECT_THAT(Record().WeaponsData->ChosenWeapons, ElementsAre(WeaponType::Revolver, WeaponType::Machinegun));
    // Both hands are cleared before the backpack is opened, so that it opens with no slot marked
    // and the first tap on the Bereta has nowhere to go.
    Hud().WeaponButtons().LeftButton().Deactive();
    Hud().WeaponButtons().RightButton().Deactive();
    player.Tap("BackpackButton");
    player.Wait(0.5);
    ASSERT_TRUE(backpack.AvailableWeapons()[1]->Button()->IsInteractable()) << "the Bereta is free";
    player.Tap("Gun2");
    // The same tap on "Gun2" is made twice: here without a hand, where the carried pair must stay
    // as it was, and again after "LeftSlot", where it takes effect. The difference shows that the
    // missing hand was the reason.
    EXPECT_THAT(Record().WeaponsData->ChosenWeapons, ElementsAre(WeaponType::Revolver, WeaponType::Machinegun));
    player.Tap("LeftSlot");
    player.Tap("Gun2");
    EXPECT_THAT(Record().WeaponsData->ChosenWeapons, ElementsAre(WeaponType::Bereta, WeaponType::Machinegun));
}

TEST_F(GrimholdPlay, TheLastGunClosesThePopupAndThePedestalIsGoneForGood) {
    OpenFromMenu();
    shell::GrimholdZData data = Record();
    // Lists the guns already owned and leaves out the Rifle, which is set as the offer, so buying
    // it must empty the pedestal.
    data.WeaponsData->BoughtWeapons = {WeaponType::Revolver,    WeaponType::Bereta,  WeaponType::Machinegun,
                                       WeaponType::CombatDrone, WeaponType::Shotgun, WeaponType::Bazuka,
                                       WeaponType::Flamethrower};
    data.UnlockableWeaponsData->Type = WeaponType::Rifle;
    data.GameStateData->AllDays = 30;
    data.WalletData->Value = 2000;
    OpenWith(data);
    ASSERT_TRUE(WalkTo(Pedestal));
    player.Wait(0.7);
    EXPECT_EQ(player.Read("Popup/Name"), "Rifle");
    // The place on the screen is kept before the purchase, so the second tap can land on the same
    // spot while the pop-up is shrinking away.
    const Vec2 button = player.Reach("UnlockButton");
    player.Tap(button);
    EXPECT_EQ(Wallet(), 2000 - 850);
    EXPECT_TRUE(Record().UnlockableWeaponsData->AllWeaponsBought);
    EXPECT_FALSE(Base().WeaponShop()->Object().IsActive());
    // A second tap, while the pop-up is still shrinking away, pays nothing.
    player.Tap(button);
    EXPECT_EQ(Wallet(), 2000 - 850);
    // Counts the entries as well as the coins: a gun granted twice would show here even if it had
    // been paid for once.
    EXPECT_EQ(std::ranges::count(Record().WeaponsData->BoughtWeapons, WeaponType::Rifle), 1);
    player.Wait(0.7);
    EXPECT_FALSE(player.IsShown("UnlockButton"));

    const shell::GrimholdZData saved = Record();
    OpenWith(saved);
    // The shop must be off as soon as the scene opens, from the saved flag and not from a purchase
    // made in this visit.
    EXPECT_FALSE(Base().WeaponShop()->Object().IsActive());
    ASSERT_TRUE(WalkTo(Pedestal));
    player.Wait(0.7);
    EXPECT_FALSE(player.IsShown("UnlockButton"));
}

TEST_F(GrimholdPlay, InBaseWarsAGunWithoutAnOfferSwitchesThePedestalOff) {
    shell::GrimholdZData data = RecordAt(0, 0, 0, 0);
    // A type the pedestal has no offer for. The shop must switch itself off on opening, and
    // standing at its place must bring up no button.
    data.UnlockableWeaponsData->Type = WeaponType::AllyRifle;
    OpenWith(data, shell::GameMode::BrenkoWars);
    EXPECT_FALSE(Base().WeaponShop()->Object().IsActive());
    ASSERT_TRUE(WalkTo(Pedestal));
    player.Wait(0.7);
    EXPECT_FALSE(player.IsShown("UnlockButton"));
}

}  // namespace tarvelo::grimhold
