#pragma once

#include <atomic>
#include <cstddef>
#include <filesystem>
#include <span>
#include <thread>
#include <vector>

#include "engine/render/pixmap.h"

namespace tarvelo::engine {

class Sprite;
struct SpriteData;

/// Rasterises pictures that will be wanted soon, but not in this frame, on a thread of its own while the frames go
/// on. `Finish` then readies their `Pixels` as `Sprite::RasteriseAll` does: it waits for the picture under way and
/// shares those not begun among the worker threads. With no worker threads everything waits for `Finish`.
class RasterisingAside {
public:
    explicit RasterisingAside(std::span<const Sprite> sprites);
    RasterisingAside(const RasterisingAside&) = delete;
    RasterisingAside& operator=(const RasterisingAside&) = delete;
    /// Stops after the pictures under way; none gets its pixels.
    ~RasterisingAside();

    void Finish();

private:
    struct Picture {
        SpriteData* Data = nullptr;
        // Copied, so that the thread reads nothing that the main thread owns.
        std::filesystem::path File;
        int Width = 0;
        int Height = 0;
        Pixmap Painted;
        bool IsPainted = false;
    };

    void PaintWhileAnyIsLeft();

    std::vector<Picture> _pictures;
    std::atomic<std::size_t> _next = 0;  // the first picture that no thread has taken
    std::jthread _thread;
};

}  // namespace tarvelo::engine
