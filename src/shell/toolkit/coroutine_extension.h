#pragma once

#include "engine/core/component.h"

namespace tarvelo::shell {

/// The host of routines that have none of their own. It goes with the scene.
class CoroutineExtensionRunner : public engine::Component {};

/// Routines of which only one should run at a time, each known by a handle that its owner keeps.
namespace CoroutineExtension {

void Play(engine::Routine routine, engine::Component& runner);

/// Harmless when the routine or the runner is gone.
void Stop(engine::Ref<engine::Coroutine> handle, engine::Ref<engine::Component> runner);

/// Stops the handle's routine, and puts the new one in its place.
void Restart(engine::Routine routine, engine::Component& runner, engine::Ref<engine::Coroutine>& handle);

/// `Restart` on the scene's shared runner, which is made when it is first needed.
void PlayOnRunner(engine::Routine routine, engine::Ref<engine::Coroutine>& handle);
void StopOnRunner(engine::Ref<engine::Coroutine> handle);

}  // namespace CoroutineExtension
}  // namespace tarvelo::shell
