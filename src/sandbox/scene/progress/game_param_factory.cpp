/*
 * Owns the list of the player's numbers, taken from the loaded snapshot and completed from
 * presets. Construct must come before Initialize, which reads through the loader. Save hands the
 * list to the snapshot in memory, and writing that out is left to DataLoader::Save.
 */
#include "sandbox/scene/progress/game_param_factory.h"

#include <set>

#include "engine/content/fields.h"
#include "sandbox/scene/progress/data_loader.h"

namespace tarvelo::sandbox {

using namespace engine;

void ParamPreset::Describe(Fields& fields) {
    fields.Required("type", Type);
    fields.Required("value", Value);
}

void GameParamFactory::Describe(Fields& fields) { fields.Required("startParams", _startParams); }

void GameParamFactory::Construct(DataLoader& dataLoader) { _dataLoader = dataLoader; }

void GameParamFactory::Initialize() {
    _gameParams = _dataLoader->Snapshot().GameParamData.GameParams;

    std::set<ParamType> saved;
    for (const GameParam& param : *_gameParams) saved.insert(param.Type());

    for (const ParamPreset& preset : _startParams) {
        // Presets fill gaps only: a saved value of 40 stays 40 even if its preset says 100.
        if (!saved.contains(preset.Type)) CreateParam(preset.Type, preset.Value);
    }
    // Raised last, so that subscribers can find all the parameters.
    OnParamsCreated();
}

void GameParamFactory::CreateParam(ParamType type, float value) {
    if (GetParam(type)) return LogError("{} type of {} already created", "GameParam", EnumName(type));
    _gameParams->emplace_back(type, value);
}

void GameParamFactory::Save() const { _dataLoader->SaveGameParam(_gameParams); }

Ref<GameParam> GameParamFactory::GetParam(ParamType type) const {
    // Before Initialize there may be no list yet, and the answer is then the same as for an
    // unknown type.
    if (!_gameParams) return nullptr;
    const auto found = std::ranges::find(*_gameParams, type, &GameParam::Type);
    // Refers to the element in the list itself, so a change made through it needs no copying back.
    return found != _gameParams->end() ? &*found : nullptr;
}

}  // namespace tarvelo::sandbox
