/*
 * Adds the breakable-prop, stamp and hit-sound component types to the registry it is handed. A new
 * component type of this group has to join one of these lists, with its header included above.
 */
#include "sandbox/items/destruction/components.h"

#include "engine/content/component_registry.h"
#include "sandbox/items/destruction/destructible_obstacle.h"
#include "sandbox/items/destruction/obstacle_destructible_part.h"
#include "sandbox/items/destruction/stamp.h"
#include "sandbox/items/sound/play_audio.h"
#include "sandbox/items/sound/play_audio_on_hit.h"

namespace tarvelo::sandbox {

void RegisterDestructionComponents(engine::ComponentRegistry& registry) {
    registry.Add<DestructibleObstacle, ObstacleDestructiblePart, Stamp>();
    registry.Add<PlayAudio, PlayAudioOnHit>();
}

}  // namespace tarvelo::sandbox
