#pragma once

#include <string>
#include <vector>

#include "engine/content/config.h"
#include "engine/storage/nested.h"
#include "modes/grimhold/base/guid_object.h"
#include "modes/grimhold/shop/shop_collision.h"
#include "shell/progress/grimhold_data.h"

namespace tarvelo::engine {
class Canvas;
class CanvasGroup;
class Image;
class Label;
class SpriteRenderer;
}  // namespace tarvelo::engine

namespace tarvelo::grimhold {

class BaseBuildingFloor;
class ICoinsCount;
class IShopEventHandler;

/// The whole price of one floor.
struct BaseUpgradeConfig {
    int Price = 100;

    void Describe(engine::Fields& fields) { fields.Required("Price", Price); }
};

/// A floor's price board on the world canvas: what is still owed, and a bar of what is paid.
class UnlockableFloorView : public Entity<shell::FloorType>, public IUnlockableFloorView {
public:
    /// Seconds the bar takes to fill to a new share.
    static constexpr float FillDuration = 1;

    void Describe(engine::Fields& fields) override;
    shell::FloorType FloorType() const override { return Type(); }
    void UpdateView(int totalPrice, int remainingPrice) override;
    void Activate(bool isActive) override;
    void Move(engine::GameObject& point) override;

    float Filled() const;
    bool IsShown() const;
    std::string Price() const;

private:
    engine::Routine Fill(float value);

    engine::Ref<engine::Image> _filler;
    engine::Ref<engine::Label> _price;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Ref<engine::Coroutine> _coroutine;
};

/// The zone in front of an unbuilt floor: whoever walks in pays all the wallet holds towards it, and the floor is
/// built once it is paid for.
class BaseUpgradeShop : public ShopCollisionPresenter {
public:
    void Describe(engine::Fields& fields) override;
    void Initialize(IShopEventHandler& shopEventHandler, IUnlockableFloorView& selfFloorView,
                    IUnlockableFloorView* nextFloorView, ICoinsCount& coinsCount,
                    engine::Nested<shell::BaseUpgradeShopData> data);
    void Build();

    int RemainingPrice() const { return _remainingPrice; }
    int TotalPrice() const { return _totalPrice; }
    shell::FloorType FloorType() const { return _floorType; }
    engine::Ref<engine::GameObject> UIPoint() const { return _uiPoint; }
    const std::string& Guid() const { return GuidObject.GUID; }

    grimhold::GUIDObject GuidObject;

protected:
    void OnOpenShop(IStats& stats) override;

private:
    void ApplyBuilt(bool isBuilt);

    engine::Ref<engine::SpriteRenderer> _buildZone;
    engine::Ref<BaseBuildingFloor> _buildingFloor;
    engine::Config<BaseUpgradeConfig> _baseUpgradeConfig;
    shell::FloorType _floorType = shell::FloorType::Default;
    engine::Ref<engine::GameObject> _uiPoint;
    IShopEventHandler* _shopEventHandler = nullptr;
    IUnlockableFloorView* _selfFloorView = nullptr;
    IUnlockableFloorView* _nextFloorView = nullptr;
    ICoinsCount* _coinsCount = nullptr;
    int _totalPrice = 0;
    int _remainingPrice = 0;
    engine::Nested<shell::BaseUpgradeShopData> _data;
};

/// Sets up the base's floor shops, each with its board and the board of the floor after it.
class FloorBuildingShopsHandler {
public:
    void Construct(const std::vector<engine::Ref<BaseUpgradeShop>>& shops,
                   const std::vector<IUnlockableFloorView*>& floorViews, IShopEventHandler& shopEventHandler,
                   ICoinsCount& coinsCount, shell::GrimholdZBaseData& data);

private:
    void SetUp(std::size_t index, engine::Nested<shell::BaseUpgradeShopData> record);

    std::vector<engine::Ref<BaseUpgradeShop>> _shops;
    std::vector<IUnlockableFloorView*> _floorViews;
    IShopEventHandler* _shopEventHandler = nullptr;
    ICoinsCount* _coinsCount = nullptr;
};

}  // namespace tarvelo::grimhold
