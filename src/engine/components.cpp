/*
 * Enters the engine's own component and task classes in the registry it is given, which is what
 * lets content name them. It keeps nothing itself: each call hands a list of types to the
 * registry, which stores one entry for each type.
 */
#include "engine/components.h"

#include "engine/ai/behaviour_tree.h"
#include "engine/ai/navigation.h"
#include "engine/ai/standard_tasks.h"
#include "engine/animation/skeleton/bone_follower.h"
#include "engine/animation/skeleton/constraints.h"
#include "engine/animation/skeleton/skeleton.h"
#include "engine/animation/skeleton/skin_set.h"
#include "engine/animation/skeleton/state_animator.h"
#include "engine/animation/spline_path.h"
#include "engine/audio/audio_source.h"
#include "engine/camera/virtual_camera.h"
#include "engine/carving/carvable_sprite.h"
#include "engine/carving/fracturer.h"
#include "engine/carving/mass_calculator.h"
#include "engine/carving/splitter.h"
#include "engine/content/component_registry.h"
#include "engine/content/object_pool.h"
#include "engine/particles/line_renderer.h"
#include "engine/particles/particle_system.h"
#include "engine/particles/trail_renderer.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/terrain/digable_terrain.h"
#include "engine/terrain/shovel.h"
#include "engine/ui/components.h"

namespace tarvelo::engine {

// Where classes share a name and no namespace fits the file's path, the registry falls back on the
// first one added. Calling this before or after other registrations therefore decides which
// namesake wins.
void RegisterEngineComponents(ComponentRegistry& registry) {
    // Tasks go into a map of their own, so a task and a component may share a name.
    registry.AddTasks<Inverter, Parallel, Repeater, Selector, Sequence, WaitTask>();
    registry.Add<AimConstraint, Animator, BoneFollower, Skeleton, SkinSet, StateAnimator, TwoBoneIk>();
    registry.Add<CameraTargetGroup, NavAgent, NavSegment>();
    registry.Add<BehaviourTree, LineRenderer, ParticleSystem, Pooled, SplinePath, TrailRenderer, VirtualCamera>();
    registry.Add<BoxCollider, CapsuleCollider, CircleCollider, PolygonCollider, RigidBody>();
    registry.Add<FixedJoint, HingeJoint, SliderJoint, WheelJoint>();
    registry.Add<AudioSource, Camera, SortingGroup, SpriteRenderer>();
    // A class left out of these lists is not found by name, even if its header is included above.
    registry.Add<CarvableSprite, Fracturer, MassCalculator, Splitter>();
    registry.Add<DigableTerrain, Shovel, TerrainCollider>();
    RegisterUiComponents(registry);
}

}  // namespace tarvelo::engine
