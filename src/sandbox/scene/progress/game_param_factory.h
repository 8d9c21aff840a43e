#pragma once

#include "engine/core/component.h"
#include "sandbox/scene/progress/snapshot.h"

namespace tarvelo::sandbox {

class DataLoader;

struct ParamPreset {
    ParamType Type = ParamType::None;
    float Value = 0;

    void Describe(engine::Fields& fields);
};

/// Holds the player's numbers. Each comes from the snapshot, or else starts at its preset.
class GameParamFactory : public engine::Component {
public:
    engine::Event<> OnParamsCreated;

    void Describe(engine::Fields& fields) override;
    void Construct(DataLoader& dataLoader);
    void Initialize();
    void Save() const;

    /// Empty before `Initialize`, and for a type without a preset.
    engine::Ref<GameParam> GetParam(ParamType type) const;

private:
    void CreateParam(ParamType type, float value);

    std::vector<ParamPreset> _startParams;
    SharedList<GameParam> _gameParams;
    engine::Ref<DataLoader> _dataLoader;
};

}  // namespace tarvelo::sandbox
