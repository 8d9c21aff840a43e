/*
 * Applies the physics setup, then picks an opening location if the loader has none.
 */
#include "sandbox/scene/levels/bootstrap.h"

#include "engine/content/content_library.h"
#include "sandbox/scene/levels/location_loader.h"
#include "sandbox/scene/levels/reloader.h"
#include "shell/toolkit/scene_physics.h"

namespace tarvelo::sandbox {

using namespace engine;

void Bootstrap::Describe(Fields& fields) {
    fields.Required("location", _location);
    fields.Required("menuLocation", _menuLocation);
    fields.Required("physics", _physics);
}

void Bootstrap::Construct(LocationLoader& locationLoader, IReloader& reloader) {
    _locationLoader = locationLoader;
    _reloader = reloader;
}

void Bootstrap::Initialize() const {
    _physics->Initialize();
    // Relies on the loader having been initialized first. Its default setup does not go through
    // `LoadLocation`, so it leaves the current level empty and loading goes on here.
    if (_locationLoader->CurrentLevel()) return;
    _locationLoader->LoadLocation(_reloader->FirstLoad() ? _location : _menuLocation);
}

}  // namespace tarvelo::sandbox
