/*
 * Fills a library tile from one catalogue entry and turns clicks on its button into Chosen.
 * Construct has to come before CreateUnlockCondition, because it gives the lock the factory from
 * which a price condition gets its param.
 */
#include "sandbox/scene/library/item.h"

#include "engine/content/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "sandbox/scene/library/item_access.h"
#include "services/links/link_lock_panel.h"

namespace tarvelo::sandbox {

using namespace engine;

void Item::Describe(Fields& fields) {
    fields.Required("image", Image);
    fields.Required("name", _name);
    fields.Required("outlineObject", OutlineObject);
    fields.Required("button", Button);
    fields.Required("itemAccess", _itemAccess);
    fields.Required("linkLockPanel", _linkLockPanel);
    fields.Required("pricePanel", _pricePanel);
    fields.Required("priceText", _priceText);
}

void Item::Construct(GameParamFactory& gameParamFactory, services::LinkService& linkService, Config<BaseData> data) {
    _currentData = data;
    Object().SetName(data->Name);
    _name->SetText(data->Name);
    Image->SetSprite(data->Image);
    _pricePanel->SetActive(data->CanBuy);
    _priceText->SetText(std::to_string(data->Price));

    _itemAccess->Construct(gameParamFactory);
    // Set before Construct, so that the panel already has its lock type when it is given the
    // service.
    _linkLockPanel->LockType = data->LinkLockType;
    _linkLockPanel->Construct(linkService);
    Button->Clicked.Subscribe(this, [this] {
        // Asked at each click and not once here, so a later change of the lock takes effect
        // without subscribing again.
        if (_itemAccess->Unlocked()) Chosen(*this);
    });
}

void Item::CreateUnlockCondition(const LockedObjectConfig& config) {
    _itemAccess->Initialize(config);
    // Has to come second: Initialize leaves the tile locked, and in the other order clicks would
    // be ignored.
    _itemAccess->Unlock();
}

}  // namespace tarvelo::sandbox
