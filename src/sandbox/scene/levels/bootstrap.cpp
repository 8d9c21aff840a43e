#include "sandbox/scene/levels/bootstrap.h"

#include "engine/content/content_library.h"
#include "sandbox/scene/levels/location_loader.h"
#include "shell/toolkit/scene_physics.h"

namespace tarvelo::sandbox {

using namespace engine;

void Bootstrap::Describe(Fields& fields) {
    fields.Required("location", _location);
    fields.Required("physics", _physics);
}

void Bootstrap::Construct(LocationLoader& locationLoader) { _locationLoader = locationLoader; }

void Bootstrap::Initialize() const {
    _physics->Initialize();
    if (!_locationLoader->CurrentLevel()) _locationLoader->LoadLocation(_location);
}

}  // namespace tarvelo::sandbox
