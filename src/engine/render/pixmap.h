#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace tarvelo::engine {

struct Rgba {
    std::uint8_t R = 0;
    std::uint8_t G = 0;
    std::uint8_t B = 0;
    std::uint8_t A = 0;

    bool operator==(const Rgba&) const = default;
};

/// Whole pixels, from the top left.
struct PixelRect {
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;

    bool IsEmpty() const { return Width <= 0 || Height <= 0; }
};

/// A picture in memory: rows from the top, colours premultiplied by alpha.
struct Pixmap {
    Pixmap() = default;
    Pixmap(int width, int height, Rgba fill = {})
        : Width(width), Height(height), Pixels(static_cast<std::size_t>(width) * height, fill) {}

    /// Stretched to exactly that size. Throws when the file cannot be read.
    static Pixmap FromSvg(const std::filesystem::path& file, int width, int height);

    /// Throws when the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;

    /// Half as wide and half as high.
    Pixmap Halved() const;

    Rgba& At(int x, int y) { return Pixels[static_cast<std::size_t>(y) * Width + x]; }
    Rgba At(int x, int y) const { return Pixels[static_cast<std::size_t>(y) * Width + x]; }

    int Width = 0;
    int Height = 0;
    std::vector<Rgba> Pixels;
};

}  // namespace tarvelo::engine
