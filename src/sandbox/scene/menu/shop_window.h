#pragma once

#include "sandbox/scene/windows/base_window.h"

namespace tarvelo::sandbox {

class BaseButton;

enum class ShopPageType { None, Objects };

/// Marks one page of the shop window.
class ShopPage : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

private:
    ShopPageType _pageType = ShopPageType::None;
};

/// The shop's show window among the location cards. Content can bind `Open`.
class ShopWindow : public BaseWindow {
public:
    void Describe(engine::Fields& fields) override;

private:
    void OnStart() override;

    engine::Ref<BaseButton> _closeButton;
};

}  // namespace tarvelo::sandbox
