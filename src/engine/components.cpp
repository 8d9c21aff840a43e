#include "engine/components.h"

#include "engine/audio/audio_source.h"
#include "engine/content/component_registry.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"

namespace tarvelo::engine {

void RegisterEngineComponents(ComponentRegistry& registry) {
    registry.Add<AudioSource, Camera, SortingGroup, SpriteRenderer>();
}

}  // namespace tarvelo::engine
