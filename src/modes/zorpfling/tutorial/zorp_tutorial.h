#pragma once

#include <string_view>
#include <vector>

#include "engine/core/component.h"

namespace tarvelo::engine {
class Button;
class CanvasGroup;
}  // namespace tarvelo::engine

namespace tarvelo::zorpfling {

class ZorpTutorView;

/// The first visit shows how to throw, the second how to set a drone off, and later ones nothing. A page counts as
/// seen once it is shown.
class ZorpTutorial : public engine::Component {
public:
    static constexpr std::string_view FirtsTutor = "FirtsTutor";
    static constexpr std::string_view SecondTutor = "SecondTutor";

    void Describe(engine::Fields& fields) override;
    void Construct();

private:
    void OnTutorClosed();
    void OnDestroy() override;

    std::vector<engine::Ref<ZorpTutorView>> _zorpTutorViews;
    std::vector<engine::Ref<engine::Button>> _buttons;
    engine::Ref<engine::CanvasGroup> _commonGroup;
};

}  // namespace tarvelo::zorpfling
