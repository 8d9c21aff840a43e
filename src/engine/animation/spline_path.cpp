/*
 * Turns the points into a row of curve samples with the running length up to each, so that a
 * distance can be looked up as a place. Sampling happens on the first query and is kept until
 * SetPoints marks it stale. Each query therefore calls Sample before it reads the two lists, which
 * match entry for entry.
 */
#include "engine/animation/spline_path.h"

#include <algorithm>
#include <cmath>

#include "engine/content/fields.h"
#include "engine/core/game_object.h"

namespace tarvelo::engine {

namespace {

// Through p1 and p2, leaving each in the direction of its neighbours.
Vec2 CatmullRom(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float t) {
    // The weights give p1 at t = 0 and p2 at t = 1, so neighbouring segments meet.
    const float t2 = t * t;
    const float t3 = t2 * t;
    return ((p1 * 2) + (p2 - p0) * t + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * t2 + (p1 * 3 - p0 - p2 * 3 + p3) * t3) * 0.5F;
}

}  // namespace

void SplinePath::Describe(Fields& fields) {
    fields.Required("points", _points);
    fields.Optional("samplesPerSegment", _samplesPerSegment);
}

void SplinePath::SetPoints(std::vector<Vec2> points) {
    _points = std::move(points);
    _isSampled = false;
}

float SplinePath::Length() const {
    Sample();
    return _lengths.empty() ? 0 : _lengths.back();
}

Vec2 SplinePath::PointAtDistance(float distance, bool wrap) const {
    return LocalPointAtDistance(distance, wrap) + Object().Position();
}

Vec2 SplinePath::LocalPointAtDistance(float distance, bool wrap) const {
    Sample();
    if (_samples.empty()) return {};
    const float length = _lengths.back();
    if (length <= 0) return _samples.front();

    if (wrap) {
        // The floor also brings negative distances into range: -3 on a length of 10 is -0.3 turns,
        // which becomes 7.
        const float turns = distance / length;
        distance = length * (turns - std::floor(turns));
    } else {
        distance = std::clamp(distance, 0.0F, length);
    }

    // The first sample at or beyond the distance, by bisection.
    const auto after = std::ranges::lower_bound(_lengths, distance);
    // Distance 0 finds the first entry, which has no sample before it to start from.
    if (after == _lengths.begin()) return _samples.front();
    if (after == _lengths.end()) return _samples.back();
    const auto index = static_cast<std::size_t>(after - _lengths.begin());
    const float from = _lengths[index - 1];
    const float span = _lengths[index] - from;
    // With lengths 0, 4 and 10, a distance of 7 lies halfway between the last two samples.
    const float t = span > 0 ? (distance - from) / span : 0;
    return LerpUnclamped(_samples[index - 1], _samples[index], t);
}

void SplinePath::Sample() const {
    if (_isSampled) return;
    _isSampled = true;
    _samples.clear();
    _lengths.clear();
    if (_points.empty()) return;

    const int count = static_cast<int>(_points.size());
    // The end points stand in for the neighbours they lack.
    const auto at = [&](int index) { return _points[static_cast<std::size_t>(std::clamp(index, 0, count - 1))]; };
    const int steps = std::max(_samplesPerSegment, 1);
    _samples.push_back(_points.front());
    for (int segment = 0; segment + 1 < count; ++segment) {
        // Starts at 1, as step 0 would repeat the end of the segment before.
        for (int step = 1; step <= steps; ++step) {
            const float t = static_cast<float>(step) / static_cast<float>(steps);
            _samples.push_back(CatmullRom(at(segment - 1), at(segment), at(segment + 1), at(segment + 2), t));
        }
    }

    _lengths.reserve(_samples.size());
    float total = 0;
    _lengths.push_back(0);
    for (std::size_t i = 1; i < _samples.size(); ++i) {
        total += (_samples[i] - _samples[i - 1]).Length();
        _lengths.push_back(total);
    }
}

}  // namespace tarvelo::engine
