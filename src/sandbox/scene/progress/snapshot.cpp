/*
 * Converts the sandbox's progress to JSON text and back. `ToJson` builds each part once, through
 * the `Write` overloads for lists, and stores it as an object and as a dumped string. `FromJson`
 * parses those strings and passes list items to the `Read` functions. Key names must match on both
 * sides, because an absent key gives a default and no error.
 */
#include "sandbox/scene/progress/snapshot.h"

#include <nlohmann/json.hpp>

namespace tarvelo::sandbox {

using namespace engine;

namespace {

using Json = nlohmann::ordered_json;

Json Write(int id) { return id; }

Json Write(const LevelData& level) {
    return {
        {"ID", level.ID}, {"IsCompleted", level.IsCompleted}, {"CompletedCollectables", level.CompletedCollectables}};
}

// The library writes an enum as its number by default, so `Level` is saved as 1. Reordering
// `ParamType` would change what existing snapshots mean.
Json Write(const GameParam& param) { return {{"_type", param.Type()}, {"_value", param.Value()}}; }

Json Write(const ObjectData& object) {
    return {{"ID", object.ID}, {"Unlocked", object.Unlocked}, {"WasChecked", object.WasChecked}};
}

// A null list is written as an empty array, so the difference between the two is lost on reading
// back.
template <class T>
Json WritePart(const char* key, const SharedList<T>& list) {
    Json items = Json::array();
    if (list) {
        for (const T& item : *list) items.push_back(Write(item));
    }
    return {{key, items}};
}

int ReadId(const Json& json) { return json.get<int>(); }

LevelData ReadLevel(const Json& json) {
    LevelData level(json.value("ID", 0));
    level.IsCompleted = json.value("IsCompleted", false);
    level.CompletedCollectables = json.value("CompletedCollectables", std::vector<int>());
    return level;
}

GameParam ReadParam(const Json& json) { return {json.value("_type", ParamType::None), json.value("_value", 0.0F)}; }

// Absent flags read as false, which leaves the item locked. A flag of the wrong type, such as a
// number, throws.
ObjectData ReadObject(const Json& json) {
    return {json.value("ID", ""), json.value("Unlocked", false), json.value("WasChecked", false)};
}

/// An empty string is a fresh part.
Json ParsePart(const Json& snapshot, const char* stringKey) {
    // An absent key counts as empty too, so a snapshot that lacks a part still loads with that
    // part's defaults.
    const std::string text = snapshot.value(stringKey, "");
    return text.empty() ? Json::object() : Json::parse(text);
}

template <class T>
void ReadList(const Json& part, const char* key, T (*read)(const Json&), SharedList<T>& list) {
    const Json items = part.value(key, Json());
    // Without the key, the list stays as the snapshot's constructor left it: null for the
    // tutorials, empty for the others. An empty array gives an empty list, which for the tutorials
    // means that none remain.
    if (items.is_null()) return;
    list = std::make_shared<std::deque<T>>();
    for (const Json& item : items) list->push_back(read(item));
}

}  // namespace

// The strings are dumped from the same values as the objects, so the two forms agree. A new field
// must be added here and in `FromJson`.
std::string Snapshot::ToJson() const {
    const Json timespent{{"SandboxTimespent", TimespentData.SandboxTimespent},
                         {"ChallengesTimespent", TimespentData.ChallengesTimespent}};
    const Json camera{{"Zoom", CameraData.Zoom}};
    const Json tutorials = WritePart("UncompletedTutorials", TutorialData.UncompletedTutorials);
    const Json levels = WritePart("Levels", LevelDataList.Levels);
    const Json params = WritePart("GameParams", GameParamData.GameParams);
    const Json objects = WritePart("Data", ObjectData.Data);

    const Json json{
        {"TimespentData", timespent},
        {"TutorialData", tutorials},
        {"LevelDataList", levels},
        {"CameraData", camera},
        {"GameParamData", params},
        {"ObjectData", objects},
        {"_tutorialDataString", tutorials.dump()},
        {"_levelDataString", levels.dump()},
        {"_cameraString", camera.dump()},
        {"_timespentString", timespent.dump()},
        {"_gameParamString", params.dump()},
        {"_objectAccessData", objects.dump()},
        {"_ingameEventsDataString", ""},
        {"Version", Version},
    };
    return json.dump();
}

// Valid JSON whose root is not an object, such as `[]`, throws as well, since `value` works on
// objects only.
Snapshot Snapshot::FromJson(const std::string& text) {
    const Json json = Json::parse(text);
    Snapshot snapshot;
    ReadList(ParsePart(json, "_tutorialDataString"), "UncompletedTutorials", ReadId,
             snapshot.TutorialData.UncompletedTutorials);
    ReadList(ParsePart(json, "_levelDataString"), "Levels", ReadLevel, snapshot.LevelDataList.Levels);
    ReadList(ParsePart(json, "_gameParamString"), "GameParams", ReadParam, snapshot.GameParamData.GameParams);
    ReadList(ParsePart(json, "_objectAccessData"), "Data", ReadObject, snapshot.ObjectData.Data);
    const Json timespent = ParsePart(json, "_timespentString");
    snapshot.TimespentData = {timespent.value("SandboxTimespent", 0.0F), timespent.value("ChallengesTimespent", 0.0F)};
    snapshot.CameraData.Zoom = ParsePart(json, "_cameraString").value("Zoom", 0.0F);
    snapshot.Version = json.value("Version", "");
    return snapshot;
}

}  // namespace tarvelo::sandbox
