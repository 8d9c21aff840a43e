#pragma once

#include "engine/core/game_object.h"

namespace tarvelo::sandbox {

/// A part of a puzzle's interface that is either there or not.
class UIWindow : public engine::Component {
public:
    void Show() const { Object().SetActive(true); }
    void Hide() const { Object().SetActive(false); }
};

}  // namespace tarvelo::sandbox
