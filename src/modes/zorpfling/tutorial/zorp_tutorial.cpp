/*
 * Picks which tutorial page to show from two keys kept in the preferences. Construct shows at most
 * one page and stores its key right away, so the next visit moves on even if the page was never
 * closed.
 */
#include "modes/zorpfling/tutorial/zorp_tutorial.h"

#include <string>

#include "engine/content/fields.h"
#include "engine/storage/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "modes/zorpfling/tutorial/zorp_tutor_view.h"
#include "shell/toolkit/extentions_canvases.h"

namespace tarvelo::zorpfling {

using namespace engine;

namespace {

// The key is stored as its own value, since the checks here ask only whether it exists.
void Store(std::string_view key) { Preferences().SetString(key, std::string(key)); }

}  // namespace

void ZorpTutorial::Describe(Fields& fields) {
    fields.Required("zorpTutorViews", _zorpTutorViews);
    fields.Required("buttons", _buttons);
    fields.Required("commonGroup", _commonGroup);
}

// With neither key stored the first page shows; with the first key alone, the second page; with
// both, the whole group is disabled. The order of the views list matters: index 0 is the first
// visit's page, and at() throws if the needed one is absent.
void ZorpTutorial::Construct() {
    for (const auto& page : _zorpTutorViews) page->StopTutor();
    for (const auto& button : _buttons) button->Clicked.Subscribe(this, &ZorpTutorial::OnTutorClosed);
    const bool hasSeenFirst = Preferences().HasKey(FirtsTutor);
    if (hasSeenFirst && Preferences().HasKey(SecondTutor)) {
        shell::ExtentionsCanvases::DisableGroup(_commonGroup, 0);
        return;
    }
    if (!hasSeenFirst) {
        _zorpTutorViews.at(0)->PlayTutor();
        Store(FirtsTutor);
    } else {
        _zorpTutorViews.at(1)->PlayTutor();
        Store(SecondTutor);
    }
}

void ZorpTutorial::OnTutorClosed() { shell::ExtentionsCanvases::DisableGroup(_commonGroup, 0); }

void ZorpTutorial::OnDestroy() {
    for (const auto& button : _buttons) {
        // A button may already be gone by the time this is destroyed.
        if (button) button->Clicked.Unsubscribe(this, &ZorpTutorial::OnTutorClosed);
    }
}

}  // namespace tarvelo::zorpfling
