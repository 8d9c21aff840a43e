#pragma once

#include <vector>

#include "engine/content/fields.h"
#include "engine/core/ref.h"
#include "engine/storage/nested.h"
#include "shell/progress/grimhold_data.h"

namespace tarvelo::grimhold {

class DoorPresenter;

/// The base's doors as the day flow sees them: repairs barred during a fight, and the way out opened at the end.
class IDoorHandler {
public:
    virtual ~IDoorHandler() = default;
    virtual const std::vector<engine::Ref<DoorPresenter>>& DoorPresenters() const = 0;
    virtual void OpenDoor() = 0;
    virtual void CloseDoor() = 0;
    virtual void TryEnableFix() = 0;
    virtual void DisableFix() = 0;
};

/// Builds every door of a base from its saved records; the ground-floor door on the exit's side is the way out.
class DoorHandler : public IDoorHandler {
public:
    void Describe(engine::Fields& fields);
    void Construct(engine::Nested<shell::DoorsData> data);

    const std::vector<engine::Ref<DoorPresenter>>& DoorPresenters() const override { return _doorPresenters; }
    void OpenDoor() override;
    void CloseDoor() override;
    void TryEnableFix() override;
    void DisableFix() override;

private:
    engine::Ref<DoorPresenter> _firstfloorDoor;
    std::vector<engine::Ref<DoorPresenter>> _doorPresenters;
    engine::Nested<shell::DoorsData> _data;
};

}  // namespace tarvelo::grimhold
