#pragma once

#include "engine/ai/task.h"

namespace tarvelo::sandbox {

/// Base of the conditions of a tree that drives a `Presenter` after nearby targets.
template <class Presenter>
class GetNearbyTarget : public engine::Conditional {
protected:
    engine::Ref<Presenter> SelfPresenter;

private:
    void OnCreate() override { SelfPresenter = Self<Presenter>(); }
};

}  // namespace tarvelo::sandbox
