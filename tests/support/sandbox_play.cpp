/*
 * Turns item names and world points into finger work on the sandbox. A name leads to a library
 * tile and the tile's type to a tab, and each is scrolled into view before it is tapped. Spawn
 * chains this with a tap on the map and leaves the library on its categories. The camera, the
 * coins and the registry are instead changed directly through the services.
 */
#include "support/sandbox_play.h"

#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_system.h"
#include "sandbox/scene/camera/camera_controller.h"
#include "sandbox/scene/composite_root_sandbox.h"
#include "sandbox/scene/library/item.h"
#include "sandbox/scene/library/page.h"
#include "sandbox/scene/spawning/spawn_objects.h"
#include "shell/boot/composite_master.h"
#include "shell/coins/coins_service.h"

namespace tarvelo {

using namespace engine;
using namespace sandbox;

namespace {

constexpr double PageTurnTime = 0.4;

Item& TileOf(const std::string& item) {
    // Inactive tiles count too, as OpenPageOf looks up a tile before its page is open. An unknown
    // name throws, which ends the test at the misspelling.
    for (const Ref<Item>& tile : Objects().FindAll<Item>(Inactive::Include)) {
        if (tile->CurrentData()->Name == item) return *tile;
    }
    throw std::invalid_argument("the library has no " + item);
}

GameObject& TabOf(ChooseType type) {
    for (const Ref<Page>& page : Objects().FindAll<Page>(Inactive::Include)) {
        if (page->Category().Type == type) return page->Object();
    }
    throw std::invalid_argument("the library has no such tab");
}

}  // namespace

void SandboxPlay::OpenSandbox() { player.Open("Sandbox"); }

void SandboxPlay::OpenPageOf(const std::string& item) {
    const Item& tile = TileOf(item);
    // An active parent means that the tile's page is open already, so the hand keeps what it
    // holds.
    if (tile.Object().Parent()->IsActive()) return;

    ClosePage();
    GameObject& tab = TabOf(tile.CurrentData()->Type);
    player.Wait(PageTurnTime);
    ScrollTo(tab);
    player.Tap("Content/" + tab.Name());
    player.Wait(PageTurnTime);
}

void SandboxPlay::TapTile(const std::string& item) {
    OpenPageOf(item);
    ScrollTo(TileOf(item).Object());
    player.Tap("Content/" + item);
}

void SandboxPlay::ClosePage() {
    // Does nothing unless a UIContainer is found, so Spawn can call it first and OpenPageOf again
    // right after.
    if (Find<UIContainer>()) player.Tap("Items/Back");
}

void SandboxPlay::ScrollTo(GameObject& entry) {
    const Ref<ScrollView> view = entry.GetComponentInParent<ScrollView>();
    const Rect area = RectTransform::Of(view->Object()).WorldBounds();
    // Flips y for the finger: with the view's top at 720 and the area's centre at 200, the drag
    // starts at 520.
    const Vec2 middle{area.Centre().X, Camera::Main()->WorldToScreen(Camera::Main()->View().Max).Y - area.Centre().Y};

    for (int swipes = 0; swipes < 10; ++swipes) {
        const Vec2 place = RectTransform::Of(entry).WorldBounds().Centre();
        if (area.Contains(place)) return;
        // An entry below the centre gives a sign of -1, so the finger's y falls by 150. After ten
        // swipes the loop ends, wherever the entry is.
        player.Drag(middle, middle + Vec2{0, Sign(place.Y - area.Centre().Y) * 150}, 0.5);
        player.Wait(1);
    }
}

Ref<GameObject> SandboxPlay::Spawn(const std::string& item, Vec2 worldPoint) {
    ClosePage();
    TapTile(item);
    const Ref<GameObject> spawned = TapWorld(worldPoint);
    ClosePage();
    return spawned;
}

Ref<GameObject> SandboxPlay::TapWorld(Vec2 worldPoint) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera->View().Contains(worldPoint) || Ui().TopHit(camera->WorldToScreen(worldPoint))) LookAt(worldPoint);

    // Taken before the tap, so that objects spawned earlier, with lower ids, are passed over.
    const std::uint64_t firstNewId = World::NextId();
    player.Tap(player.ToScreen(worldPoint));
    for (const Ref<GameObject>& object : Services().SpawnObjects->Object().Children()) {
        if (object->Id() > firstNewId) return object;
    }
    return nullptr;
}

void SandboxPlay::LookAt(Vec2 worldPoint) {
    Services().CameraController->SetPosition(worldPoint);
    player.RunFrames(1);
}

void SandboxPlay::GiveCoins(int amount) { Services().CoinsService->AddCoins(amount); }

int SandboxPlay::Coins() const { return Services().CoinsService->CoinsCount(); }

void SandboxPlay::UnlockItem(const std::string& item) {
    Services().CompositeMaster->EventGUIDHolder().SaveGUID(TileOf(item).CurrentData()->Id);
    OpenSandbox();
}

GameComponets& SandboxPlay::Services() { return Find<CompositeRootSandbox>()->GameComponets(); }

}  // namespace tarvelo
