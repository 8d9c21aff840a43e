/*
 * Keeps at most one pending request, which `SwapIfDue` carries out; a later load replaces it.
 * Requests are numbered from 1, and a `SceneLoad` holds its number to tell whether its own is
 * still pending. The prototype is built before the old scene is destroyed, so that a failure there
 * comes while the old one is still whole.
 */
#include "engine/content/scene_manager.h"

#include <algorithm>

#include "engine/content/content_library.h"
#include "engine/content/template.h"
#include "engine/core/world.h"

namespace tarvelo::engine {
namespace {

constexpr float ProgressOnceRead = 0.9F;

struct SceneEntry {
    std::string Name;
    Template<> File;

    void Describe(Fields& fields) {
        fields.Required("name", Name);
        fields.Required("file", File);
    }
};

struct SceneList {
    std::vector<SceneEntry> Entries;

    void Describe(Fields& fields) { fields.Required("scenes", Entries); }
};

const std::vector<SceneEntry>& ListedScenes() { return Content().Load<SceneList>("engine/scenes").Entries; }

int IndexOf(const std::string& name) {
    const auto entry = std::ranges::find(ListedScenes(), name, &SceneEntry::Name);
    return entry != ListedScenes().end() ? static_cast<int>(entry - ListedScenes().begin()) : -1;
}

}  // namespace

// A default `SceneLoad` holds 0, a number that no request gets, and so counts as done.
bool SceneLoad::IsDone() const { return !Scenes()._request || Scenes()._requestCount != _request; }

float SceneLoad::Progress() const {
    if (IsDone()) return 1;
    return Scenes()._request->IsReadyToSwap ? ProgressOnceRead : 0;
}

void SceneManager::Load(const std::string& name) {
    _request = {name, true};
    ++_requestCount;
}

void SceneManager::Load(int index) { Load(ListedScenes().at(index).Name); }

SceneLoad SceneManager::LoadAsync(const std::string& name) {
    _request = {name, false};
    return SceneLoad(++_requestCount);
}

int SceneManager::ActiveIndex() const { return IndexOf(_activeName); }

void SceneManager::SwapIfDue() {
    if (!_request) return;
    // Taken out first, so that a load asked for by a listener during the swap stays for the next
    // call, and a request that throws is not tried again.
    const Request request = *std::exchange(_request, std::nullopt);

    Guarded(nullptr, [&] {
        const int index = IndexOf(request.Name);
        GameObject& prototype = PrototypeAt(index >= 0 ? ListedScenes()[index].File.Path() : request.Name);
        if (!request.IsReadyToSwap) {
            // Put back without a new number, so that its `SceneLoad` still follows it; the next
            // call finds the prototype built and swaps.
            _request = {request.Name, true};
            return;
        }
        Objects().DestroyScene();
        Unloaded();
        _activeName = request.Name;
        CopyObject(prototype, {});
        Loaded();
    });
}

}  // namespace tarvelo::engine
