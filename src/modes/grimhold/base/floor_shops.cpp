/*
 * Sells the unbuilt floors of a base and shows on a board what each still costs.
 * FloorBuildingShopsHandler pairs every shop with the board of its floor type, the next board in
 * the list and a saved record. Opening a shop reaches OnOpenShop, which takes coins; a full
 * payment goes through Build to the floor, whose callback returns to ApplyBuilt to swap the
 * boards. Initialize has to come first, as it supplies the coin count, boards and record that the
 * rest use.
 */
#include "modes/grimhold/base/floor_shops.h"

#include <algorithm>
#include <stdexcept>

#include "engine/content/content_library.h"
#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "modes/grimhold/base/base_presenter.h"
#include "modes/grimhold/coins/wallet_presenter.h"

namespace tarvelo::grimhold {

using namespace engine;

void UnlockableFloorView::Describe(Fields& fields) {
    Entity::Describe(fields);
    fields.Required("filler", _filler);
    fields.Required("price", _price);
    fields.Required("canvasGroup", _canvasGroup);
}

void UnlockableFloorView::UpdateView(int totalPrice, int remainingPrice) {
    // A fill still running would go on pulling the bar towards its old share, so it is stopped
    // before another starts.
    if (_coroutine) StopCoroutine(_coroutine);
    _coroutine = {};
    // Prices are above 0: a board of a free floor would divide by it.
    const float paid = static_cast<float>(totalPrice - remainingPrice) / static_cast<float>(std::max(totalPrice, 1));
    // An inactive board starts no fill: its text changes but the bar stays where it was.
    if (Object().IsActive()) _coroutine = StartCoroutine(Fill(paid));
    _price->SetText(std::to_string(remainingPrice));
}

Routine UnlockableFloorView::Fill(float value) {
    const float start = _filler->Fill();
    for (float elapsed = 0; elapsed < FillDuration; co_await NextFrame()) {
        elapsed += Time().Delta();
        // The clamp keeps a long frame from overshooting. Going from 0.2 to 0.6, a quarter of
        // FillDuration gives 0.2 + 0.25 * 0.4 = 0.3.
        _filler->SetFill(start + std::clamp(elapsed / FillDuration, 0.0F, 1.0F) * (value - start));
    }
    _filler->SetFill(value);
}

// Only the alpha changes here; the object's active state is left alone, so UpdateView can still
// animate a hidden board.
void UnlockableFloorView::Activate(bool isActive) { _canvasGroup->SetAlpha(isActive ? 1 : 0); }

void UnlockableFloorView::Move(GameObject& point) { Object().SetPosition(point.Position()); }

float UnlockableFloorView::Filled() const { return _filler->Fill(); }

bool UnlockableFloorView::IsShown() const { return _canvasGroup->Alpha() > 0; }

std::string UnlockableFloorView::Price() const { return _price->Text(); }

void BaseUpgradeShop::Describe(Fields& fields) {
    ShopCollisionPresenter::Describe(fields);
    fields.Optional("buildZone", _buildZone);
    fields.Required("buildingFloor", _buildingFloor);
    fields.Required("baseUpgradeConfig", _baseUpgradeConfig);
    fields.Required("floorType", _floorType);
    fields.Required("uiPoint", _uiPoint);
    fields.Required("GuidObject", GuidObject);
}

void BaseUpgradeShop::Initialize(IShopEventHandler& shopEventHandler, IUnlockableFloorView& selfFloorView,
                                 IUnlockableFloorView* nextFloorView, ICoinsCount& coinsCount,
                                 Nested<shell::BaseUpgradeShopData> data) {
    _shopEventHandler = &shopEventHandler;
    _selfFloorView = &selfFloorView;
    _nextFloorView = nextFloorView;
    _coinsCount = &coinsCount;
    _data = std::move(data);
    _totalPrice = _baseUpgradeConfig->Price;
    // 0 is a record never paid into.
    _remainingPrice = _data->RemainingPrice != 0 ? _data->RemainingPrice : _totalPrice;
    _selfFloorView->Move(*_uiPoint);
    _selfFloorView->UpdateView(_totalPrice, _remainingPrice);
    // Reads the floor's state, so the floor's own Construct must have run before.
    ApplyBuilt(_buildingFloor->Builded());
}

void BaseUpgradeShop::ApplyBuilt(bool isBuilt) {
    // Boards of shops inside a floor not yet built wait for that floor: so they show floor by floor.
    if (Object().IsActive()) {
        _selfFloorView->Activate(!isBuilt);
        if (isBuilt && _nextFloorView != nullptr) _nextFloorView->Activate(true);
    }
    if (_buildZone) _buildZone->Object().SetActive(!isBuilt);
    // Comes last, since the boards above are changed only while the shop is still active.
    Object().SetActive(!isBuilt);
}

void BaseUpgradeShop::OnOpenShop(IStats& /*stats*/) {
    if (_shopEventHandler == nullptr) return;
    // When the rest can be bought, exactly that much is removed. Otherwise, with a total of 100,
    // all of it owed, and 30 coins held, 70 remains and the bar moves to (100 - 70) / 100 = 0.3.
    if (_shopEventHandler->CanBuy(_remainingPrice)) {
        _shopEventHandler->Remove(_remainingPrice);
        _remainingPrice = 0;
        if (Shop != nullptr) Shop->OnBaseUpgrade(_floorType);
        Build();
    } else {
        // The whole wallet goes towards the floor, unasked.
        const int count = _coinsCount->Count();
        _remainingPrice -= count;
        _shopEventHandler->Remove(count);
        _selfFloorView->UpdateView(_totalPrice, _remainingPrice);
    }
    // Both branches end here, so that a part payment is in the record for the next Initialize.
    _data->RemainingPrice = _remainingPrice;
}

void BaseUpgradeShop::Build() {
    // The floor runs the callback before Activate returns, so the captured pointer is still valid.
    _buildingFloor->Activate([this] { ApplyBuilt(true); });
}

void FloorBuildingShopsHandler::Construct(const std::vector<Ref<BaseUpgradeShop>>& shops,
                                          const std::vector<IUnlockableFloorView*>& floorViews,
                                          IShopEventHandler& shopEventHandler, ICoinsCount& coinsCount,
                                          shell::GrimholdZBaseData& data) {
    _shops = shops;
    _floorViews = floorViews;
    _shopEventHandler = &shopEventHandler;
    _coinsCount = &coinsCount;
    auto& records = data.BaseUpgradeShopDatas;
    const bool isFirstVisit = records.empty();
    // A record written for a base with fewer floor shops gets fresh ones for the rest, as on a first visit.
    const std::size_t known = records.size();
    while (records.size() < _shops.size()) records.emplace_back();
    for (std::size_t i = 0; i < _shops.size(); ++i) {
        // SetUp comes first because it gives the shop its remaining price, which for a fresh
        // record is the total; the lines below copy that price into the record.
        SetUp(i, records[i]);
        if (isFirstVisit || i >= known) {
            records[i]->Guid = _shops[i]->Guid();
            records[i]->RemainingPrice = _shops[i]->RemainingPrice();
        }
    }
}

void FloorBuildingShopsHandler::SetUp(std::size_t index, Nested<shell::BaseUpgradeShopData> record) {
    BaseUpgradeShop& shop = *_shops[index];
    const auto board = std::ranges::find_if(
        _floorViews, [&](IUnlockableFloorView* view) { return view->FloorType() == shop.FloorType(); });
    // A floor type without a board stops the setup here, before the iterator is dereferenced.
    if (board == _floorViews.end())
        throw std::runtime_error("Floor type not found. Possibly missing type or reference.");
    // The next board is the next in the list, whatever its floor.
    IUnlockableFloorView* next =
        index + 1 < _shops.size() && index + 1 < _floorViews.size() ? _floorViews[index + 1] : nullptr;
    // The last shop gets no next board, nor does one whose next index runs past the boards: with 3
    // shops and 2 boards, index 1 already passes null.
    shop.Initialize(*_shopEventHandler, **board, next, *_coinsCount, std::move(record));
}

}  // namespace tarvelo::grimhold
