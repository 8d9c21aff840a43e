/*
 * Opens the configured address in response to an action, which reads the address when it runs, not
 * when Describe registers it.
 */
#include "sandbox/scene/buttons/open_url.h"

#include "engine/content/fields.h"
#include "engine/core/application.h"

namespace tarvelo::sandbox {

using namespace engine;

void OpenURL::ClickOnOpenURL(const std::string& url) { App().OpenUrl(url); }

void OpenURL::Describe(Fields& fields) {
    fields.Required("url", _url);
    fields.Action("ClickOnOpenURL", [this] { ClickOnOpenURL(_url); });
}

}  // namespace tarvelo::sandbox
