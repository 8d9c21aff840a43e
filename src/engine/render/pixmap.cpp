/*
 * Makes pixmaps from SVG files, shrinks them and writes them as PNG, with SDL surfaces as the
 * go-between. Colours are multiplied by alpha as they are read, and the averaging in `Halved`
 * relies on that. Failures of SDL are thrown with its own message.
 */
#include "engine/render/pixmap.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include <algorithm>
#include <memory>

namespace tarvelo::engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

// The sum is done in `int`, so it does not overflow, and the 127 rounds to the nearest: 200 at
// alpha 128 is 25727 / 255, which gives 100.
std::uint8_t Scaled(std::uint8_t channel, std::uint8_t alpha) { return (channel * alpha + 127) / 255; }

}  // namespace

Pixmap Pixmap::FromSvg(const std::filesystem::path& file, int width, int height) {
    SDL_RWops* source = SDL_RWFromFile(file.c_str(), "rb");
    const Surface surface(source != nullptr ? IMG_LoadSizedSVG_RW(source, width, height) : nullptr, SDL_FreeSurface);
    if (source != nullptr) SDL_RWclose(source);
    if (!surface) throw std::runtime_error(fmt::format("{}: {}", file.string(), SDL_GetError()));

    // The rasteriser keeps the proportions, so it can come out a pixel short.
    Pixmap pixmap(width, height);
    for (int y = 0; y < height; ++y) {
        // `pitch` counts bytes and a pixel has four, hence the division. Where the surface falls
        // short, its last row and column are repeated.
        const auto* row = static_cast<const Rgba*>(surface->pixels) + std::min(y, surface->h - 1) * surface->pitch / 4;
        for (int x = 0; x < width; ++x) {
            const Rgba pixel = row[std::min(x, surface->w - 1)];
            pixmap.At(x, y) = {Scaled(pixel.R, pixel.A), Scaled(pixel.G, pixel.A), Scaled(pixel.B, pixel.A), pixel.A};
        }
    }
    return pixmap;
}

void Pixmap::SavePng(const std::filesystem::path& file) const {
    // SDL wants pixels it may write to, so it gets a copy. The surface only borrows them: the
    // vector is declared first in order to outlive it.
    std::vector<Rgba> pixels = Pixels;
    const Surface surface(
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), Width, Height, 32, Width * 4, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        throw std::runtime_error(fmt::format("cannot write {}: {}", file.string(), SDL_GetError()));
    }
}

// Each pixel is the rounded mean of a block of 2 by 2. An odd last row or column is dropped, so a
// width of 5 becomes 2. As colours are premultiplied, transparent neighbours do not tint the
// edges.
Pixmap Pixmap::Halved() const {
    Pixmap half(Width / 2, Height / 2);
    for (int y = 0; y < half.Height; ++y) {
        for (int x = 0; x < half.Width; ++x) {
            const Rgba block[] = {At(2 * x, 2 * y), At(2 * x + 1, 2 * y), At(2 * x, 2 * y + 1),
                                  At(2 * x + 1, 2 * y + 1)};
            const auto mean = [&block](std::uint8_t Rgba::*channel) -> std::uint8_t {
                return (block[0].*channel + block[1].*channel + block[2].*channel + block[3].*channel + 2) / 4;
            };
            half.At(x, y) = {mean(&Rgba::R), mean(&Rgba::G), mean(&Rgba::B), mean(&Rgba::A)};
        }
    }
    return half;
}

}  // namespace tarvelo::engine
