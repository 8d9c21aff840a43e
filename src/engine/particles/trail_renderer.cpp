/*
 * Records the object's position in each frame in which game time passes, newest first, and draws
 * the band through these points. _points and _ages run in parallel, so whatever adds to or removes
 * from one must do the same to the other.
 */
#include "engine/particles/trail_renderer.h"

#include "engine/content/fields.h"

namespace tarvelo::engine {

void TrailRenderer::Describe(Fields& fields) {
    Ribbon::Describe(fields);
    fields.Optional("time", _time);
}

void TrailRenderer::Draw(const Painter& world) { DrawAlong(world, _points); }

void TrailRenderer::Clear() {
    _points.clear();
    _ages.clear();
}

void TrailRenderer::OnDisable() {
    Ribbon::OnDisable();
    Clear();
}

void TrailRenderer::OnLateUpdate() {
    if (Time().Delta() == 0) return;

    for (float& age : _ages) age += Time().Delta();
    _points.insert(_points.begin(), Object().DrawnPose().Position);
    _ages.insert(_ages.begin(), 0);
    TrimTail();
}

// With a _time of 0.2 and ages of 0, 0.15 and 0.25, the last point moves halfway to the one before
// it and takes the age 0.2. The newest point stays whatever its age.
void TrailRenderer::TrimTail() {
    while (_ages.size() > 1 && _ages.back() > _time) {
        const std::size_t before = _ages.size() - 2;
        if (_ages[before] < _time) {
            // The end slides along its last piece instead of jumping from point to point.
            _points.back() = Lerp(_points[before], _points.back(), InverseLerp(_ages[before], _ages.back(), _time));
            _ages.back() = _time;
            return;
        }
        _points.pop_back();
        _ages.pop_back();
    }
}

}  // namespace tarvelo::engine
