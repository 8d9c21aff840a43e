/*
 * Makes one on-screen console reachable through `Instance`; the first to run `OnStart` claims the
 * place.
 */
#include "sandbox/scene/debug/console.h"

#include "engine/content/fields.h"
#include "engine/ui/label.h"

namespace tarvelo::sandbox {

using namespace engine;

namespace {

Ref<Console> instance;

}  // namespace

Ref<Console> Console::Instance() { return instance; }

void Console::OnStart() {
    if (instance) {
        Destroy(Object());
    } else {
        instance = this;
    }
}

void Console::Describe(Fields& fields) { fields.Required("text", _text); }

// Rebuilds the whole text with the new line in front: after "a", writing "b" gives "b", a line
// break and "a".
void Console::Write(std::string_view text) const { _text->SetText(fmt::format("{}\r\n{}", text, _text->Text())); }

}  // namespace tarvelo::sandbox
