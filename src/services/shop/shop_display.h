/*
 * Lets callers open and close the shop without knowing its window.
 */
#pragma once

namespace tarvelo::services {

class IShopDisplay {
public:
    virtual ~IShopDisplay() = default;

    virtual void Hide() = 0;
    virtual void Show() = 0;
};

}  // namespace tarvelo::services
