#pragma once

#include "engine/core/color.h"
#include "engine/core/component.h"

namespace tarvelo::engine {
class Button;
class Image;
class Label;
}  // namespace tarvelo::engine

namespace tarvelo::sandbox {

/// A tab, and the levels that it shows.
struct Chapter {
    engine::Ref<engine::Button> Button;
    engine::Ref<engine::Image> Background;
    engine::Ref<engine::Label> Header;
    engine::Ref<engine::GameObject> LevelsPanel;

    void Describe(engine::Fields& fields);
};

/// Shows one chapter at a time, at first the first.
class CampaignPanelController : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void ClickOnChapter(std::size_t chapter) const;

private:
    void OnStart() override;

    std::vector<Chapter> _chapters;
    engine::Color _activeChapterColor;
    engine::Color _inactiveChapterColor;
    engine::Color _activeChapterTextColor;
    engine::Color _inactiveChapterTextColor;
};

}  // namespace tarvelo::sandbox
