#pragma once

#include "engine/core/ref.h"

namespace tarvelo::engine {
class Fields;
class Label;
}  // namespace tarvelo::engine

namespace tarvelo::zorpfling {

/// The level's number, which counts every win, round after round of the list.
class LevelViewer {
public:
    void Describe(engine::Fields& fields);
    /// `level` counts from 0.
    void Construct(int level);

private:
    engine::Ref<engine::Label> _text;
};

}  // namespace tarvelo::zorpfling
