#pragma once

#include "engine/core/component.h"

namespace tarvelo::engine {
class Animator;
class CanvasGroup;
}  // namespace tarvelo::engine

namespace tarvelo::zorpfling {

/// A page of the tutorial, with a figure that shows what to do over and over.
class ZorpTutorView : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void Construct() { StopTutor(); }
    void PlayTutor();
    void StopTutor();

private:
    engine::Ref<engine::Animator> _skeletonGraphic;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
};

}  // namespace tarvelo::zorpfling
