#include "shell/toolkit/coroutine_extension.h"

#include "engine/core/game_object.h"

namespace tarvelo::shell::CoroutineExtension {

using namespace engine;

namespace {

Ref<CoroutineExtensionRunner> sharedRunner;

}  // namespace

void Play(Routine routine, Component& runner) { runner.StartCoroutine(std::move(routine)); }

void Stop(Ref<Coroutine> handle, Ref<Component> runner) {
    if (handle && runner) runner->StopCoroutine(handle);
}

void Restart(Routine routine, Component& runner, Ref<Coroutine>& handle) {
    Stop(handle, runner);
    handle = runner.StartCoroutine(std::move(routine));
}

void PlayOnRunner(Routine routine, Ref<Coroutine>& handle) {
    if (!sharedRunner) sharedRunner = CreateObject("CoroutineRunner")->AddComponent<CoroutineExtensionRunner>();
    Restart(std::move(routine), *sharedRunner, handle);
}

void StopOnRunner(Ref<Coroutine> handle) { Stop(handle, sharedRunner); }

}  // namespace tarvelo::shell::CoroutineExtension
