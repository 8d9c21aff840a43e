/*
 * Exercises the assembled game across scenes, with its library, unlocks, shop and pool in play.
 * One parameterised test spawns, drags and clears the library's items category by category, and
 * another matches unlock ids to library items. The last two compare whole runs: repeated scene
 * tours must end with the same object counts, and equal seeds must end in the same hash.
 */
#include <algorithm>

#include "engine/animation/tweener.h"
#include "engine/core/scheduler.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/render/atlas.h"
#include "sandbox/core/draggable.h"
#include "sandbox/scene/library/library_game_objects.h"
#include "sandbox/scene/touch/drag_service.h"
#include "services/events/ingame_event_config.h"
#include "services/unlocks/event_guid_holder.h"
#include "services/unlocks/purchase_handler.h"
#include "shell/boot/composite_master.h"
#include "shell/progress/session_progress_service.h"
#include "support/ads.h"
#include "support/sandbox_play.h"

namespace tarvelo::sandbox {
namespace {

using namespace engine;

class WholeGame : public SandboxPlay {
protected:
    static std::vector<Config<BaseData>> Catalogue() { return Find<LibraryGameObjects>()->GetAllData(); }

    // Items can be held back by a saved id, a link lock or a price, so all three are dealt with;
    // the catalogue lookup needs a loaded library.
    void UnlockEverything() {
        services::IEventGUIDHolder& registry = Services().CompositeMaster->EventGUIDHolder();
        for (const std::string& id : registry.AllGUIDs()) registry.SaveGUID(id);
        for (const auto& item : Catalogue())
            Services().SessionProgressService->LinkLockSet().insert(item->LinkLockType);
        GiveCoins(100'000);
    }

    /// The largest solid part that a finger can drag.
    static Ref<Collider> HandleOf(const GameObject& item) {
        // Stays null if no part qualifies, which the caller must check.
        Ref<Collider> best;
        const auto area = [](const Collider& part) { return part.Bounds().Size().X * part.Bounds().Size().Y; };
        for (const Ref<Collider>& part : item.GetComponentsInChildren<Collider>()) {
            const Ref<IDragAndDrop> draggable = Touched<IDragAndDrop>(*part);
            // Parts that cannot be dragged, or whose attribute is anything but None, are passed
            // over.
            if (!draggable || draggable->DragAndDropAttribute() != DragAndDropAttribute::None) continue;
            // The comparison is strict, so of two equally large parts the first found wins. Size
            // is that of the bounding box, not of the shape itself.
            if (part->IsEnabled() && !part->IsTrigger() && (!best || area(*part) > area(*best))) best = part;
        }
        return best;
    }
};

class EveryItem : public WholeGame, public testing::WithParamInterface<EnumMember> {};

TEST_P(EveryItem, SpawnsCanBeDraggedAndIsCleared) {
    const auto category = static_cast<ChooseType>(GetParam().Value);
    UnlockEverything();
    int tried = 0;
    for (const Config<BaseData>& data : Catalogue()) {
        if (data->Type != category) continue;
        SCOPED_TRACE(data->Name);
        ++tried;
        // Each item gets a newly opened sandbox, so nothing from the previous one can be in its
        // way.
        OpenSandbox();
        const Ref<GameObject> item = Spawn(data->Name, {1, -6});
        ASSERT_TRUE(item);
        player.Wait(0.3);

        const Ref<Collider> handle = HandleOf(*item);
        ASSERT_TRUE(handle);
        // The centre of the box may lie outside a bent or hollow shape, so the finger goes to the
        // nearest point on the collider.
        const Vec2 grip = handle->ClosestPoint(handle->Bounds().Centre());
        player.Down(player.ToScreen(grip));
        // Sixty small moves end 3 units right and 2 up, as a finger would glide. The part may lag
        // behind but must get more than 1 unit to the right.
        for (float step = 1; step <= 60; ++step) player.Move(player.ToScreen(grip + Vec2{step / 20, step / 30}));
        EXPECT_GT(handle->Bounds().Centre().X, grip.X + 1);

        // Clearing spares explosives.
        player.Up();
        player.Tap("Clear");
        player.Wait(0.3);
        player.Tap("Clear all");
        if (category != ChooseType::Explosives) {
            EXPECT_FALSE(item);
        }
    }
    // Without this, a category with no items would pass without testing anything.
    EXPECT_GT(tried, 0);
}

INSTANTIATE_TEST_SUITE_P(Library, EveryItem,
                         testing::ValuesIn(EnumMembers<ChooseType>().begin(), EnumMembers<ChooseType>().end()),
                         [](const auto& row) { return std::string(row.param.Name); });

TEST_F(WholeGame, WhatAnEventOrTheShopUnlocksIsAnItemOfTheLibrary) {
    shell::CompositeMaster& master = *Services().CompositeMaster;
    std::vector<std::string> ids = master.EventGUIDHolder().AllGUIDs();
    // Events of this kind have ids of their own that name no item, so they are taken out before
    // the comparison.
    for (const auto& event : master.PurchaseHandler().IngameEventConfigs()) std::erase(ids, event->GUID);

    ASSERT_FALSE(ids.empty());
    for (const std::string& id : ids) {
        // Exactly one match: none would be an unlock that gives nothing, and two would be an
        // ambiguous id.
        EXPECT_EQ(std::ranges::count_if(Catalogue(), [&](const auto& item) { return item->Id == id; }), 1) << id;
    }
}

TEST_F(WholeGame, FiftySceneChangesLeaveNothingBehind) {
    const auto tour = [this] {
        OpenSandbox();
        GiveCoins(200 - Coins());  // other digits would add their glyphs to the atlas
        for (const char* item : {"Man", "Crate", "Dynamite"}) Spawn(item, {0, -6});
        player.Wait(1);
        for (const char* scene : {"Pellix", "Menu", "Sandbox", "Menu"}) {
            // Drawing each scene before leaving it lets its pictures reach the atlas, whose
            // regions are counted below.
            player.Engine().Draw();
            player.Open(scene);
        }
        player.Wait(3);
        return std::array{static_cast<int>(Objects().All().size()), Physics().BodyCount(), AllTweens().Count(),
                          Routines().RoutineCount()};
    };
    // The first tour gives the counts to compare with; the atlas is measured only after the
    // second, when it has had time to fill.
    const auto before = tour();
    tour();
    const int pictures = Textures().RegionCount();
    for (int i = 0; i < 9; ++i) tour();
    EXPECT_EQ(tour(), before);
    EXPECT_EQ(Textures().RegionCount(), pictures);
}

TEST(SameSeed, GivesTheSameGame) {
    // Each run builds its own driver, so only the seed can differ between two games.
    const auto play = [](std::uint64_t seed) {
        driver::Driver player({.Seed = seed});
        player.Open("Sandbox");
        for (const char* button : {"Unit", "Man"}) {
            player.Tap(button);
            player.Wait(0.5);
        }
        for (float x = 500; x < 900; x += 70) player.Tap({x, 300});
        player.Tap("Man");
        player.Drag({500, 450}, {900, 200}, 0.3);
        player.Tap("Surprise");
        player.Wait(0.1);
        WatchAd(player);
        player.Wait(10);
        return player.Hash();
    };
    EXPECT_EQ(play(7), play(7));
    // Guards the check above: a hash that ignored the game's state would be equal for both seeds.
    EXPECT_NE(play(7), play(8));
}

}  // namespace
}  // namespace tarvelo::sandbox
