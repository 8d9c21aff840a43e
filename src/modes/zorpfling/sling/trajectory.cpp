/*
 * Draws the predicted flight as a row of dots. Construct makes the dots once, and Calculate then
 * only moves them, so a drag creates no objects. Showing and hiding switch the shared parent.
 */
#include "modes/zorpfling/sling/trajectory.h"

#include "engine/content/fields.h"
#include "engine/content/template.h"
#include "engine/core/game_object.h"
#include "engine/physics/physics_world.h"

namespace tarvelo::zorpfling {

using namespace engine;

void Trajectory::Describe(Fields& fields) {
    fields.Required("parent", _parent);
    fields.Required("template", _template);
    fields.Optional("countPoints", _countPoints);
    fields.Optional("spacing", _spacing);
    fields.Optional("gravityDevider", _gravityDevider);
    fields.Optional("minScale", _minScale);
    fields.Optional("maxScale", _maxScale);
}

void Trajectory::Construct() {
    Hide();
    _points.clear();
    _template->SetLocalScale({_maxScale, _maxScale});
    float scale = _maxScale;
    // With the defaults the step is 0.3 / 15 = 0.02, so the dots shrink for about ten steps and
    // the remaining few stay near 0.1.
    const float step = _maxScale / static_cast<float>(_countPoints);
    for (int i = 0; i < _countPoints; ++i) {
        const Ref<GameObject> dot = Instantiate(*_template, _parent);
        dot->SetActive(true);
        dot->SetLocalScale({scale, scale});
        _points.push_back(dot);
        // The test comes before the step, so the last may go one step below the least.
        if (scale > _minScale) scale -= step;
    }
}

void Trajectory::Calculate(Vec2 ragdollPosition, Vec2 force) {
    const float gravity = Physics().Gravity().Length() * _gravityDevider;
    // Starts one spacing ahead, so no dot sits on the drone itself. With the defaults the first
    // shows 0.07 s of flight and the fifteenth 1.05 s.
    _timeStamp = _spacing;
    for (const auto& dot : _points) {
        _position = ragdollPosition + force * _timeStamp - Vec2{0, 0.5F * gravity * _timeStamp * _timeStamp};
        dot->SetPosition(_position);
        _timeStamp += _spacing;
    }
}

void Trajectory::Hide() { _parent->SetActive(false); }

void Trajectory::Show() { _parent->SetActive(true); }

}  // namespace tarvelo::zorpfling
