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

// The parts of a snapshot. The game keeps neither the time spent nor the zoom, but the format has room for them.

struct TimespentData {
    float SandboxTimespent = 0;
    float ChallengesTimespent = 0;
};

struct TutorialData {
    SharedList<int> UncompletedTutorials;  // level IDs; none until they have been saved once
};

struct LevelDataList {
    SharedList<LevelData> Levels = std::make_shared<std::deque<LevelData>>();
};

struct CameraData {
    float Zoom = 0;
};

struct GameParamData {
    SharedList<GameParam> GameParams = std::make_shared<std::deque<GameParam>>();
};

struct ObjectsData {
    SharedList<ObjectData> Data = std::make_shared<std::deque<ObjectData>>();
};

/// The sandbox's own progress.
struct Snapshot {
    sandbox::TimespentData TimespentData;
    sandbox::TutorialData TutorialData;
    sandbox::LevelDataList LevelDataList;
    sandbox::CameraData CameraData;
    sandbox::GameParamData GameParamData;
    ObjectsData ObjectData;
    std::string Version;

    /// Each part is written twice, as an object and as a string that holds its JSON. Only the strings are read.
    std::string ToJson() const;

    /// Throws for a text that is not one.
    static Snapshot FromJson(const std::string& text);
};

}  // namespace tarvelo::sandbox
