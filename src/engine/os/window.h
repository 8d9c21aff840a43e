#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/os/graphics_device.h"

struct SDL_Window;

namespace tarvelo::engine {

struct WindowOptions {
    std::string Title;
    Vec2 Size{1280, 720};
    bool IsFullscreen = false;

    /// Draws into memory and needs no display.
    bool IsOffscreen = false;
};

/// A window with a GL context. Throws, with a message for the player, when either cannot be had.
class Window {
public:
    explicit Window(const WindowOptions& options);

    /// In pixels, which on a hi-DPI display are finer than the points of the mouse.
    Vec2 Size() const;

    /// From the mouse's points, counted from the top left, to pixels from the bottom left.
    Vec2 ToPixels(int x, int y) const;

    void SetIcon(const Pixmap& icon);
    GraphicsDevice& Graphics() { return *_graphics; }
    void Show();

private:
    struct Video {
        explicit Video(bool isOffscreen);
        ~Video();
    };

    Video _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<void, void (*)(void*)> _context;
    std::optional<GraphicsDevice> _graphics;
};

}  // namespace tarvelo::engine
