/*
 * Paints pictures from a shared list on a background thread, then hands the results to their
 * sprites in `Finish`. Threads claim pictures through the atomic `_next`, and the sprites' data is
 * written only after the background thread has been joined.
 */
#include "engine/render/rasterising_aside.h"

#include <exception>

#include "engine/core/workers.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_library.h"

namespace tarvelo::engine {

RasterisingAside::RasterisingAside(std::span<const Sprite> sprites) {
    for (SpriteData* data : Sprite::WithoutPixels(sprites)) {
        _pictures.push_back({data, data->File, data->TexelWidth, data->TexelHeight, {}, false});
    }
    // The list is complete before the thread starts, as growing it would move the pictures under
    // the thread.
    if (!_pictures.empty() && WorkerThreads().ThreadCount() > 0)
        _thread = std::jthread([this] { PaintWhileAnyIsLeft(); });
}

// With `_next` at the end no further picture is taken. `_thread` is the last member, so it is
// destroyed first and joins while `_pictures` still exists.
RasterisingAside::~RasterisingAside() { _next = _pictures.size(); }

void RasterisingAside::PaintWhileAnyIsLeft() {
    // Taking an index and moving on is one atomic step, so no two threads paint the same picture.
    for (std::size_t i = _next++; i < _pictures.size(); i = _next++) {
        Picture& picture = _pictures[i];
        try {
            picture.Painted = Pixmap::FromSvg(picture.File, picture.Width, picture.Height);
            picture.IsPainted = true;
        } catch (const std::exception&) {
            // Left to throw at the picture's own first call, as when rasterised at once.
        }
    }
}

void RasterisingAside::Finish() {
    WorkerThreads().Share(static_cast<std::size_t>(WorkerThreads().ThreadCount()) + 1,
                          [this](std::size_t) { PaintWhileAnyIsLeft(); });
    if (_thread.joinable()) _thread.join();
    for (Picture& picture : _pictures) {
        // Something may have wanted it in between, and rasterised it then.
        if (picture.IsPainted && picture.Data->Pixels.Width == 0) picture.Data->Pixels = std::move(picture.Painted);
    }
    _pictures.clear();
}

}  // namespace tarvelo::engine
