#pragma once

#include "engine/core/color.h"
#include "engine/render/sorting.h"

namespace tarvelo::engine {

/// The sprites on and under its object as one figure: sorted together, flashed and faded together.
/// A skin is a file that starts from the rig's and overrides its sprites.
class Skeleton : public SortingGroup {
public:
    /// The material colour "_Color".
    Color Tint() const { return _tint; }
    void SetTint(Color tint);
    float Alpha() const { return _tint.A; }
    void SetAlpha(float alpha) { SetTint(_tint.WithAlpha(alpha)); }

    /// The material colour "_Black".
    Color DarkPoint() const { return _darkPoint; }
    void SetDarkPoint(Color darkPoint);

private:
    Color _tint;
    Color _darkPoint = Color::Black();
};

}  // namespace tarvelo::engine
