#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "sandbox/scene/progress/game_param.h"

namespace tarvelo::sandbox {

/// A list that the snapshot shares with the service that keeps it. Its items stay in place as it grows.
template <class T>
using SharedList = std::shared_ptr<std::deque<T>>;

struct LevelData : engine::Tracked {
    int ID;
    bool IsCompleted = false;
    std::vector<int> CompletedCollectables;

    explicit LevelData(int id) : ID(id) {}
};

/// Whether a library item is open to the player.
struct ObjectData {
    std::string ID;
    bool Unlocked = false;
    bool WasChecked = false;
};

/// The sandbox's own progress.
struct Snapshot {
    SharedList<int> UncompletedTutorials;  // level IDs; none until they have been saved once
    SharedList<LevelData> Levels = std::make_shared<std::deque<LevelData>>();
    SharedList<GameParam> GameParams = std::make_shared<std::deque<GameParam>>();
    SharedList<ObjectData> Objects = std::make_shared<std::deque<ObjectData>>();
    std::string Version;

    /// Each part is written twice, as an object and as a string that holds its JSON. Only the strings are read.
    std::string ToJson() const;

    /// Throws for a text that is not one.
    static Snapshot FromJson(const std::string& text);
};

}  // namespace tarvelo::sandbox
