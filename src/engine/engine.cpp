/*
 * Builds all systems in one structure, makes them reachable through free functions, and runs them
 * in a fixed order each frame. A frame takes input, runs the game or just the overlay, lays out
 * the interface, presents a picture if one is wanted, and then cleans up. Freeing memory and
 * swapping scenes wait for that end, when the game's updates have returned.
 */
#include "engine/engine.h"

#include "engine/ai/behaviour_tree.h"
#include "engine/animation/skeleton/animation_system.h"
#include "engine/animation/tweener.h"
#include "engine/audio/mixer.h"
#include "engine/camera/camera_director.h"
#include "engine/carving/carvable_sprite.h"
#include "engine/carving/splitter.h"
#include "engine/components.h"
#include "engine/content/component_registry.h"
#include "engine/content/content_library.h"
#include "engine/content/object_pool.h"
#include "engine/content/scene_manager.h"
#include "engine/core/application.h"
#include "engine/core/random.h"
#include "engine/core/scheduler.h"
#include "engine/core/workers.h"
#include "engine/core/world.h"
#include "engine/input/input_state.h"
#include "engine/os/host.h"
#include "engine/physics/physics_world.h"
#include "engine/render/display.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite_library.h"
#include "engine/storage/preferences.h"
#include "engine/terrain/digable_terrain.h"
#include "engine/text/font.h"
#include "engine/text/translations.h"
#include "engine/ui/ui_system.h"

namespace tarvelo::engine {

/// In order of construction: a system may use those above it.
struct EngineSystems {
    /// Makes the systems reachable from before the first is built until after the last is gone.
    struct Presence {
        explicit Presence(EngineSystems& systems) {
            // Thrown before `Current` is changed, and a constructor that throws runs no
            // destructor, so the engine already running stays reachable.
            if (Current != nullptr) throw std::logic_error("only one engine can run at a time");
            Current = &systems;
        }
        ~Presence() { Current = nullptr; }
    };

    EngineSystems(const EngineOptions& options, Host& host) : Options(options), Platform(host) {}

    static inline EngineSystems* Current = nullptr;

    // Must stay the first member: members are destroyed in reverse, so the destructors of all the
    // systems below can still call `Time()` and the like.
    Presence Present{*this};
    EngineOptions Options;
    Host& Platform;

    Clock Time;
    RandomSource Random{Options.Seed};
    // The inverted bits give a different seed whatever the first is, and draws from one source do
    // not shift the sequence of the other.
    RandomSource CosmeticRandom{~Options.Seed};
    Application App{Platform, Options.DataDirectory};
    PreferenceStore Preferences{Options.DataDirectory / "preferences.json"};
    InputState Input;
    ComponentRegistry Components;
    ContentLibrary Content{Options.ContentFolders, Components};
    DisplayInfo Display{Options.ScreenSize};
    // With -1, a machine that reports 4 cores gets 3 threads and one that reports 16 gets 7, the
    // upper limit. With 0 the caller does all the work.
    Workers Crew{Options.Threads < 0 ? Workers::ForThisMachine() : Options.Threads};
    Atlas Textures;
    SpriteLibrary Sprites;
    RenderSystem Rendering;
    Roster<CarvableSprite> Carvables;
    Roster<Splitter> DueSplits;
    Roster<DigableTerrain> Terrains;
    FontLibrary Fonts;
    Translations Texts;
    UiSystem Ui;
    CameraDirector Director;
    PoolStore Pools;
    Roster<BehaviourTree> BehaviourTrees;
    AnimationSystem Animations;
    Mixer Audio;
    SceneManager Scenes;
    PhysicsWorld Physics;
    World Objects;
    Scheduler Routines;
    Tweener Tweens;
};

namespace {

EngineSystems& Systems() {
    // While the systems are being built this does not throw, yet a reference to one further down
    // leads to an object not constructed so far.
    if (EngineSystems::Current == nullptr) throw std::logic_error("no engine is running");
    return *EngineSystems::Current;
}

}  // namespace

AnimationSystem& Animations() { return Systems().Animations; }
Application& App() { return Systems().App; }
Mixer& Audio() { return Systems().Audio; }
ContentLibrary& Content() { return Systems().Content; }
InputState& Input() { return Systems().Input; }
World& Objects() { return Systems().Objects; }
PreferenceStore& Preferences() { return Systems().Preferences; }
PhysicsWorld& Physics() { return Systems().Physics; }
RandomSource& Random() { return Systems().Random; }
RandomSource& CosmeticRandom() { return Systems().CosmeticRandom; }
CameraDirector& Director() { return Systems().Director; }
PoolStore& Pools() { return Systems().Pools; }
Roster<BehaviourTree>& BehaviourTrees() { return Systems().BehaviourTrees; }
ComponentRegistry& Registry() { return Systems().Components; }
Scheduler& Routines() { return Systems().Routines; }
SceneManager& Scenes() { return Systems().Scenes; }
DisplayInfo& Display() { return Systems().Display; }
RenderSystem& Rendering() { return Systems().Rendering; }
Roster<CarvableSprite>& Carvables() { return Systems().Carvables; }
Roster<Splitter>& DueSplits() { return Systems().DueSplits; }
Workers& WorkerThreads() { return Systems().Crew; }
Roster<DigableTerrain>& Terrains() { return Systems().Terrains; }
SpriteLibrary& Sprites() { return Systems().Sprites; }
FontLibrary& Fonts() { return Systems().Fonts; }
Translations& Texts() { return Systems().Texts; }
UiSystem& Ui() { return Systems().Ui; }
Atlas& Textures() { return Systems().Textures; }
Clock& Time() { return Systems().Time; }
Tweener& AllTweens() { return Systems().Tweens; }

Engine::Engine(const EngineOptions& options, Host& host)
    : _host(host), _systems(std::make_unique<EngineSystems>(options, host)) {
    // Reaches its system through `Current`, so it has to wait until `_systems` is built.
    Physics().LoadSettings();
    RegisterEngineComponents(_systems->Components);
    if (options.RegisterComponents != nullptr) options.RegisterComponents(_systems->Components);
}

// This body runs before `_systems` is freed, so the callbacks for quitting and destruction still
// find every system alive.
Engine::~Engine() {
    Objects().NotifyQuit();
    Objects().DestroyEverything();
}

void Engine::RunFrame(double realSeconds) {
    App().AnnouncePause();
    Time().BeginFrame(realSeconds, App().IsPaused());
    Input().BeginFrame();
    App().DeliverAnswers();

    // Paused without being suspended, neither branch runs, but the interface is still laid out,
    // the picture presented and the frame ended.
    if (!App().IsPaused()) {
        RunGame();
    } else if (App().IsSuspended()) {
        RunOverlay();
    }

    Ui().LayOut();
    if (_host.WantsPicture()) _host.Present(Draw());
    EndFrame();
}

void Engine::RunGame() {
    Ui().Pointers.Route();
    // A frame may have no fixed step or several. In each, physics follows the components' own
    // step, and routines waiting for it see the result.
    while (Time().NextFixedStep()) {
        Objects().Update(Hook::FixedUpdate);
        Physics().RunFixedStep();
        Routines().Resume(Wait::Phase::FixedStep);
    }
    Physics().Interpolate();
    Objects().Update(Hook::Update);
    BehaviourTree::TickAll();
    Routines().Resume(Wait::Phase::Frame);
    Routines().RunDueCalls();
    AllTweens().Update();
    Animations().Update();
    // After routines, timed calls, tweens and animations, so components can react to where those
    // left things. The camera director follows, and sees what is moved here.
    Objects().Update(Hook::LateUpdate);
    Director().Update();
}

void Engine::RunOverlay() {
    Ui().Pointers.Route(App()._overlay);
    // Asked again, as routing may have ended the suspension. `Update` takes a null object to mean
    // all components, so the overlay must exist here.
    if (App().IsSuspended()) Objects().Update(Hook::Update, App()._overlay.Get());
}

void Engine::EndFrame() {
    // Asked anew, so a pause that begins during the frame already holds back these routines, the
    // sound and the scene swap. The sweeps below run even when paused.
    if (!App().IsPaused()) {
        Routines().Resume(Wait::Phase::EndOfFrame);
        Audio().Advance(Time().RealDelta());
    }
    Routines().Sweep();
    Objects().Sweep();
    Content().Advance();
    if (!App().IsPaused()) Scenes().SwapIfDue();
}

const DrawList& Engine::Draw() { return Rendering().Draw(); }

}  // namespace tarvelo::engine
