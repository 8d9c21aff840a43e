#pragma once

#include <string>

#include "engine/content/fields.h"

namespace tarvelo::grimhold {

/// The lasting name of a door or a floor shop, by which its saved record is found again. It is written into the
/// base's file once, and never changes.
struct GUIDObject {
    std::string GUID;

    void Describe(engine::Fields& fields) { fields.Optional("GUID", GUID); }
};

}  // namespace tarvelo::grimhold
