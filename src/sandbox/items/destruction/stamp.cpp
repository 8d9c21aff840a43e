/*
 * Turns mark settings into a StampMark and applies it to the layers in their mask. The Execute
 * overloads differ in how they choose the settings, size, angle and place; settings that are
 * absent or not destructable leave nothing.
 */
#include "sandbox/items/destruction/stamp.h"

#include "engine/content/fields.h"
#include "engine/core/random.h"
#include "sandbox/items/destruction/destructable_data.h"

namespace tarvelo::sandbox {

using namespace engine;

namespace {

constexpr float SquaredLengthOfZero = 1e-10F;

// Treats lengths below 0.00001 as zero, so rounding noise still counts as "not given".
bool IsZero(Vec2 vector) { return vector.SquaredLength() < SquaredLengthOfZero; }

bool LeavesMark(Stamp::Data data) { return data && data->IsDestructable; }

StampMark MarkOf(const DestructableData& data, Vec2 position, std::optional<float> angle) {
    // A given angle of 0 is kept; the random choice is for a missing one.
    if (!angle) angle = data.StampRandomDirection ? Random().Range(-180, 180) : 0;
    return {data.StampPaint, position, data.StampSize, *angle, data.StampShape, data.DestructColor};
}

}  // namespace

void Stamp::Describe(Fields& fields) { fields.Optional("localOffset", _localOffset); }

// Takes the position as it stands: zero means the world's origin here, unlike in the other
// overloads.
void Stamp::Execute(Data data, Vec2 position) const {
    if (LeavesMark(data)) StampAll(MarkOf(*data, position, {}), data->Mask);
}

void Stamp::Execute(Data data, Vec2 size, Vec2 position, std::optional<float> angle) const {
    if (!LeavesMark(data)) return;
    StampMark mark = MarkOf(*data, OrOwnPoint(position), angle);
    if (!IsZero(size)) mark.Size = size;
    StampAll(mark, data->Mask);
}

void Stamp::Execute(Data source, Data target, Vec2 position, std::optional<float> angle,
                    std::span<const Ref<GameObject>> exclusions) const {
    if (!target) target = source;
    // A tie goes to the source: 1 against 1 picks the source, 1 against 2 the target. Only the
    // winner's IsDestructable and mask count, so a surface that refuses marks must outrank the
    // source. If both are missing, the result is empty and the next line returns.
    const Data data = source && source->Priority >= target->Priority ? source : target;
    if (!LeavesMark(data)) return;
    StampMark mark = MarkOf(*data, OrOwnPoint(position), angle);
    mark.Color = target->DestructColor;
    StampAll(mark, data->Mask, exclusions);
}

Vec2 Stamp::OrOwnPoint(Vec2 position) const {
    return IsZero(position) ? Object().ToWorld(Object().LocalPosition() + _localOffset) : position;
}

}  // namespace tarvelo::sandbox
