/*
 * Starts and stops routines through handles, either on a component that the caller names or on one
 * shared runner. The shared functions pass through the same `Restart` and `Stop`, so a handle
 * behaves alike in both cases.
 */
#include "shell/toolkit/coroutine_extension.h"

#include "engine/core/game_object.h"

namespace tarvelo::shell::CoroutineExtension {

using namespace engine;

namespace {

constexpr const char* _runnerName = "CoroutineRunner";

Ref<CoroutineExtensionRunner> _container;

}  // namespace

void Play(Routine routine, Component& runner) { runner.StartCoroutine(std::move(routine)); }

void Stop(Ref<Coroutine> handle, Ref<Component> runner) {
    if (handle && runner) runner->StopCoroutine(handle);
}

void Restart(Routine routine, Component& runner, Ref<Coroutine>& handle) {
    // Must come before the handle is overwritten, or the old routine could no longer be reached.
    Stop(handle, runner);
    handle = runner.StartCoroutine(std::move(routine));
}

void PlayOnRunner(Routine routine, Ref<Coroutine>& handle) {
    // Tested on each call, because the runner goes with its scene and a later scene needs a new
    // one.
    if (!_container) _container = CreateObject(_runnerName)->AddComponent<CoroutineExtensionRunner>();
    Restart(std::move(routine), *_container, handle);
}

void StopOnRunner(Ref<Coroutine> handle) { Stop(handle, _container); }

}  // namespace tarvelo::shell::CoroutineExtension
