/*
 * Runs the game in an SDL window and stands in as its Host. Each turn of the loop waits for the
 * pacer, drains SDL's events into the input state and the pause state, passes on the window's
 * size, runs one engine frame and then brings the speakers in line with the mixer. Events come
 * before the frame, so what the player did during the wait is already reported when it runs. The
 * engine calls back through the Host methods, for instance to present a picture.
 */
#include "engine/os/desktop.h"

#include <SDL.h>

#include <map>
#include <thread>

#include "engine/audio/mixer.h"
#include "engine/content/scene_manager.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/input/mouse_fingers.h"
#include "engine/os/host.h"
#include "engine/os/speakers.h"
#include "engine/render/atlas.h"
#include "engine/render/display.h"
#include "engine/render/sprite.h"

namespace tarvelo::engine {
namespace {

std::optional<Key> KeyAt(SDL_Scancode code) {
    static const std::map<SDL_Scancode, Key> others{
        {SDL_SCANCODE_LEFT, Key::Left},     {SDL_SCANCODE_RIGHT, Key::Right}, {SDL_SCANCODE_UP, Key::Up},
        {SDL_SCANCODE_DOWN, Key::Down},     {SDL_SCANCODE_SPACE, Key::Space}, {SDL_SCANCODE_ESCAPE, Key::Escape},
        {SDL_SCANCODE_RETURN, Key::Return},
    };
    // Works because Key and SDL's scancodes both list A to Z without gaps: SDL_SCANCODE_C -
    // SDL_SCANCODE_A is 2, which is Key::C. A new Key must not be put among or before the letters.
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) return static_cast<Key>(code - SDL_SCANCODE_A);
    const auto other = others.find(code);
    return other != others.end() ? std::optional(other->second) : std::nullopt;
}

/// Holds frames to the target rate on any display.
class FramePacer {
public:
    /// Waits for the next frame, and returns the seconds it stands for.
    double NextFrame() {
        const Clock::duration frame = Clock::duration(std::chrono::seconds(1)) / App().TargetFrameRate();
        std::this_thread::sleep_until(_last + frame);

        // While the display keeps up, every frame is exactly as long, and the timer's jitter does not show.
        const auto behind = Clock::now() - _last;
        // At 60 frames a second a frame is about 16.7 ms. Waking 18 ms after _last still counts as
        // 16.7 ms; waking after 40 ms, more than two frames, counts as the full 40 ms.
        const Clock::duration length = behind < 2 * frame ? frame : behind;
        // Moves on by the length handed out, not to the present moment. The 1.3 ms left over in
        // the first case shortens the next wait, so the game's time does not drift from the clock.
        _last += length;
        return std::chrono::duration<double>(length).count();
    }

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point _last = Clock::now();
};

class Desktop : public Host {
public:
    explicit Desktop(const WindowOptions& options) : _window(options) {}

    void Run(EngineOptions options, const std::string& icon) {
        // The size really obtained replaces the caller's, and must be set before the engine is
        // built from these options.
        options.ScreenSize = _window.Size();
        Engine engine(options, *this);
        Speakers speakers;
        MouseFingers mouse(Input());
        _window.SetIcon(Sprite::Load(icon).Pixels());
        Scenes().Load(0);

        for (FramePacer pacer; true;) {
            const double seconds = pacer.NextFrame();
            for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
                // Leaves without running another frame; the mouse, the speakers and the engine
                // then go in that order.
                if (event.type == SDL_QUIT) return;
                Handle(event, mouse);
            }
            // Asking for the size every frame covers resizing, so Handle needs no case for it.
            Guarded(nullptr, [this] { Display().Resize(_window.Size()); });
            engine.RunFrame(seconds);
            speakers.Play(Audio().Voices(), App().IsPaused());
        }
    }

    std::chrono::system_clock::time_point UtcNow() const override { return std::chrono::system_clock::now(); }

    std::string SystemLanguage() const override {
        // SDL hands over the list as one block, to be freed once. It ends with an entry whose
        // language is null, so an empty list falls back to "en" just as a null one does.
        const std::unique_ptr<SDL_Locale, void (*)(void*)> locales(SDL_GetPreferredLocales(), SDL_free);
        return locales && locales->language != nullptr ? locales->language : "en";
    }

    void OpenUrl(const std::string& url) override {
        if (SDL_OpenURL(url.c_str()) != 0) LogWarning("cannot open {}: {}", url, SDL_GetError());
    }

    void SetScreenAlwaysOn(bool isOn) override { isOn ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver(); }
    bool WantsPicture() const override { return !_isMinimised; }

    void Present(const DrawList& picture) override {
        _window.Graphics().Draw(picture, Textures());
        _window.Show();
    }

private:
    void Handle(const SDL_Event& event, MouseFingers& mouse) {
        switch (event.type) {
            case SDL_MOUSEMOTION:
                return mouse.Move(_window.ToPixels(event.motion.x, event.motion.y));
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                // The move comes first because a press is reported at the position MouseFingers
                // has stored, which may be older than this event.
                mouse.Move(_window.ToPixels(event.button.x, event.button.y));
                if (event.button.button == SDL_BUTTON_LEFT) mouse.SetLeftButton(event.button.state == SDL_PRESSED);
                if (event.button.button == SDL_BUTTON_RIGHT) mouse.SetRightButton(event.button.state == SDL_PRESSED);
                return;
            case SDL_MOUSEWHEEL:
                return Input().ReportWheel(event.wheel.preciseY);
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP:
                return Handle(event.tfinger);
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                // Repeats that the system sends while a key is held are dropped, as are keys
                // without a Key.
                if (const auto key = KeyAt(event.key.keysym.scancode); key && event.key.repeat == 0) {
                    Input().ReportKey(*key, event.key.state == SDL_PRESSED);
                }
                return;
            case SDL_WINDOWEVENT:
                return Handle(event.window);
            default:
                return;
        }
    }

    void Handle(const SDL_TouchFingerEvent& event) const {
        // The low 16 bits keep the number small and the offset keeps it clear of the mouse's
        // fingers 0 and 1: id 0 becomes 2, id 0x10003 becomes 5.
        const int finger = InputState::FirstScreenFinger + static_cast<int>(event.fingerId & 0xffff);
        // SDL gives touches as fractions of the window from the top left. A y of 0.25 becomes 0.75
        // of the height, counted from the bottom.
        const Vec2 position = Vec2{event.x, 1 - event.y} * _window.Size();
        if (event.type == SDL_FINGERDOWN) Input().ReportDown(finger, position);
        if (event.type == SDL_FINGERMOTION) Input().ReportMove(finger, position);
        if (event.type == SDL_FINGERUP) Input().ReportUp(finger);
    }

    void Handle(const SDL_WindowEvent& event) {
        if (event.event == SDL_WINDOWEVENT_FOCUS_LOST) Input().ReportFocusLost();
        if (event.event == SDL_WINDOWEVENT_MINIMIZED) _isMinimised = true;
        if (event.event == SDL_WINDOWEVENT_RESTORED || event.event == SDL_WINDOWEVENT_MAXIMIZED) _isMinimised = false;
        App().SetMinimised(_isMinimised);
    }

    Window _window;
    bool _isMinimised = false;
};

}  // namespace

void RunOnDesktop(EngineOptions options, const WindowOptions& windowOptions, const std::string& icon) {
    Desktop(windowOptions).Run(std::move(options), icon);
}

}  // namespace tarvelo::engine
