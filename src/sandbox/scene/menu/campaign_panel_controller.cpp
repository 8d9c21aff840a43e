/*
 * Works a set of tabs. OnStart gives each chapter's button a handler with that chapter's index,
 * and ClickOnChapter repaints the whole set from that index. No record of the chosen chapter is
 * kept, since none is needed to switch the old one off.
 */
#include "sandbox/scene/menu/campaign_panel_controller.h"

#include "engine/content/fields.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace tarvelo::sandbox {

using namespace engine;

void Chapter::Describe(Fields& fields) {
    fields.Required("button", Button);
    fields.Required("background", Background);
    fields.Required("header", Header);
    fields.Required("levelsPanel", LevelsPanel);
}

void CampaignPanelController::Describe(Fields& fields) {
    fields.Required("chapters", _chapters);
    fields.Required("activeChapterColor", _activeChapterColor);
    fields.Required("inactiveChapterColor", _inactiveChapterColor);
    fields.Required("activeChapterTextColor", _activeChapterTextColor);
    fields.Required("inactiveChapterTextColor", _inactiveChapterTextColor);
}

void CampaignPanelController::OnStart() {
    for (std::size_t i = 0; i < _chapters.size(); ++i) {
        // The index is captured by value, because the loop variable is gone by the time of a
        // click.
        _chapters[i].Button->Clicked.Subscribe(this, [this, i] { ClickOnChapter(i); });
    }
    ClickOnChapter(0);
}

void CampaignPanelController::ClickOnChapter(std::size_t chapter) const {
    // With three chapters and index 1, panels 0 and 2 go off and panel 1 comes on.
    for (std::size_t i = 0; i < _chapters.size(); ++i) {
        const bool isActive = i == chapter;
        _chapters[i].Background->SetColor(isActive ? _activeChapterColor : _inactiveChapterColor);
        _chapters[i].Header->SetColor(isActive ? _activeChapterTextColor : _inactiveChapterTextColor);
        _chapters[i].LevelsPanel->SetActive(isActive);
    }
}

}  // namespace tarvelo::sandbox
