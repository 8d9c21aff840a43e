#pragma once

#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/content/config.h"
#include "engine/content/template.h"
#include "engine/render/sprite.h"
#include "sandbox/scene/progress/param_type.h"
#include "shell/progress/link_lock_type.h"

namespace tarvelo::sandbox {

/// The library's categories.
enum class ChooseType {
    Unit,
    Range,
    Melee,
    Environment,
    Vehicles,
    Explosives,
    StaticWeapon,
    Syringes,
    Wearable,
    Unsorted
};

/// An entry of the catalogue. In content, one item of a file in sandbox/library/:
///
///     - {id: GUID, name: Crate, price: 5, image: PICTURE, template: OBJECTS}
///
/// It may have `linkLockType`, `crashAudio`, `canBuy: false` (no price is shown), and a lock such as
/// `conditionParam: Level, conditionValue: 2`. Saves and events know it by its id, so that must never change.
struct BaseData {
    std::string Id;
    std::string Name;
    ChooseType Type;
    bool CanBuy = true;
    int Price = 0;  // coins for each spawn
    engine::Sprite Image;
    engine::Template<> Template;
    engine::AudioClip CrashAudio;
    shell::LinkLockType LinkLockType = shell::LinkLockType::Unlocked;
    ParamType ConditionParam = ParamType::None;
    int ConditionValue = 0;

    explicit BaseData(ChooseType type) : Type(type) {}
    virtual ~BaseData() = default;

    virtual void Describe(engine::Fields& fields);
};

/// The entry of a category that needs nothing more.
template <ChooseType Category>
struct PlainData : BaseData {
    PlainData() : BaseData(Category) {}
};

using EnvironmentData = PlainData<ChooseType::Environment>;
using VehicleData = PlainData<ChooseType::Vehicles>;
using ExplosiveData = PlainData<ChooseType::Explosives>;
using WearableData = PlainData<ChooseType::Wearable>;
using UnsortedData = PlainData<ChooseType::Unsorted>;

}  // namespace tarvelo::sandbox
