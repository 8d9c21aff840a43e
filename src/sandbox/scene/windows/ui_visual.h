#pragma once

#include "engine/core/component.h"

namespace tarvelo::sandbox {

/// Objects that are shown and hidden together. Content can bind `Show` and `Hide`.
class UIVisual : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void Show() const { SetShown(true); }
    void Hide() const { SetShown(false); }

private:
    void SetShown(bool isShown) const;

    std::vector<engine::Ref<engine::GameObject>> _visual;
};

}  // namespace tarvelo::sandbox
