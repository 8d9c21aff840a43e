/*
 * Turns content paths into prototypes, and prototypes into live copies. The class templates of the
 * header come down to these plain functions, which get the wanted type as a check to run on the
 * top object.
 */
#include "engine/content/template.h"

#include "engine/content/content_library.h"
#include "engine/content/object_copier.h"
#include "engine/core/world.h"

namespace tarvelo::engine {

GameObject& PrototypeAt(const std::string& path) { return Content().Prototype(path); }

void PreparePrototypeAt(const std::string& path) { Content().Prepare(path); }

GameObject& CopyObject(GameObject& original, const Placement& placement) {
    if (!placement.Position.IsFinite() || !std::isfinite(placement.Angle)) {
        throw std::invalid_argument("refused to place a copy at a pose that is not finite");
    }
    GameObject& copy = Objects().Insert(ObjectCopier().Copy(original), placement.Parent);
    // Posed before the activity is refreshed, so that what wakes in that call finds the copy in
    // its place.
    if (placement.HasPose) copy.SetWorldPose(placement.Position, placement.Angle);
    Objects().RefreshActivity(copy);
    return copy;
}

std::string detail::ReadTemplatePath(const Value& value, const std::type_info& type, bool (*hasType)(GameObject&)) {
    if (value.IsNull()) return "";
    const std::string& path = value.ContentPath(".yaml");
    // Building the named file is put off, since it may in turn name the one being read. The value
    // is captured by copy, to outlast this call.
    Content().AddDeferredCheck([value, &type, hasType] {
        if (!hasType(PrototypeAt(value.Text()))) {
            value.Fail(fmt::format("the top object of \"{}\" has no {}", value.Text(), ClassName(type)));
        }
    });
    return path;
}

}  // namespace tarvelo::engine
