/*
 * Opens an SDL window with an OpenGL ES 2 context and builds the GraphicsDevice in it. The order
 * is strict: video, attributes, window, context, graphics. The members are declared in that order
 * too, so they are torn down in reverse.
 */
#include "engine/os/window.h"

#include <SDL.h>

#include <stdexcept>
#include <string_view>

namespace tarvelo::engine {
namespace {

[[noreturn]] void Fail(const std::string& what) { throw std::runtime_error(what + ": " + SDL_GetError()); }

}  // namespace

Window::Video::Video(bool isOffscreen) {
    if (isOffscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Otherwise a touch would also arrive as mouse events and be reported twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("there is no display to open a window on");

    // Without a display SDL falls back on a driver that shows nothing, which is of use only when asked for.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (SDL_GetHint(SDL_HINT_VIDEODRIVER) == nullptr && (driver == "offscreen" || driver == "dummy")) {
        // The destructor does not run when a constructor throws, so the subsystem is closed here.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("there is no display to open a window on");
    }
}

Window::Video::~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

Window::Window(const WindowOptions& options)
    : _video(options.IsOffscreen), _window(nullptr, SDL_DestroyWindow), _context(nullptr, SDL_GL_DeleteContext) {
    // SDL reads these attributes when it creates the window and context, so they must be set
    // before.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }

    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (options.IsFullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    _window.reset(SDL_CreateWindow(options.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   static_cast<int>(options.Size.X), static_cast<int>(options.Size.Y), flags));
    if (_window) _context.reset(SDL_GL_CreateContext(_window.get()));
    if (!_context) Fail("cannot open a window with OpenGL ES 2");

    SDL_GL_SetSwapInterval(1);
    // The device needs a current context, which SDL_GL_CreateContext has just provided.
    _graphics.emplace();
}

Vec2 Window::Size() const {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(_window.get(), &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

Vec2 Window::ToPixels(int x, int y) const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(_window.get(), &width, &height);
    const Vec2 points{static_cast<float>(width), static_cast<float>(height)};
    // In a window of 800 by 600 points with 1600 by 1200 pixels, (200, 150) becomes (200, 450) and
    // then (400, 900). Max avoids dividing by zero.
    return Vec2{static_cast<float>(x), static_cast<float>(height - y)} / Max(points, {1, 1}) * Size();
}

void Window::SetIcon(const Pixmap& icon) {
    // SDL wants writable pixels and the surface does not copy them, so this vector must outlive
    // it.
    std::vector<Rgba> pixels = icon.Pixels;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), icon.Width, icon.Height, 32,
                                                              icon.Width * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(_window.get(), surface);
    SDL_FreeSurface(surface);
}

void Window::Show() { SDL_GL_SwapWindow(_window.get()); }

}  // namespace tarvelo::engine
