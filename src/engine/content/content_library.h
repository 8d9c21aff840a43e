#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/content/config.h"
#include "engine/content/fields.h"

namespace tarvelo::engine {

class ComponentRegistry;
class Document;
class RasterisingAside;
class ReadingAside;

/// The files under content/. Each is parsed once. Paths are relative to content/ and have no extension.
/// What is wrong with a file is thrown as a `ContentError`.
class ContentLibrary {
public:
    /// A file in an earlier folder hides one of the same path in a later folder.
    ContentLibrary(std::vector<std::filesystem::path> folders, const ComponentRegistry& components);
    ~ContentLibrary();

    /// `name` has its extension.
    std::optional<std::filesystem::path> FindFile(const std::string& name) const;

    const DataNode& Parse(const std::string& path);
    GameObject& Prototype(const std::string& path);

    /// For a file that is likely to be copied soon: parses it, and the files that it names, on a thread aside; a
    /// later frame's `Advance` builds its prototype and rasterises the pictures that it lists on a thread aside, so
    /// that its first copy, some frames later, need not wait for either. A `Prototype` of the path before then does
    /// what is left at once, as it would have done without. With no worker threads it does nothing.
    void Prepare(const std::string& path);

    /// Once a frame: builds the prototype of one prepared file whose reading is done. A faulty file is logged.
    void Advance();

    template <Describable T>
    const T& Load(const std::string& path) {
        return Load<T>(Value(Parse(path)));
    }

    /// `source` is a map, or the path of a file that holds one.
    template <Describable T>
    const T& Load(const Value& source) {
        const auto create = []() -> std::shared_ptr<void> { return std::make_shared<T>(); };
        const auto describe = [](void* values) { return Fields::Of(*static_cast<T*>(values)); };
        return *static_cast<const T*>(LoadConfig(source, typeid(T), create, describe));
    }

    /// A check that would cost a load, and so waits for `CheckEverything`.
    void AddDeferredCheck(std::function<void()> check) { _deferredChecks.push_back(std::move(check)); }

    /// Builds every file of objects and all that they mention, logging an error for each that is faulty
    /// and for each other file that nothing has read. Returns the paths of those that can be instantiated.
    std::vector<std::string> CheckEverything();

private:
    const void* LoadConfig(const Value& source, std::type_index type, std::shared_ptr<void> (*create)(),
                           Fields (*describe)(void*));
    std::vector<std::string> AllDocumentPaths() const;
    /// Throws `ContentError`, and then keeps no prototype.
    GameObject& Build(const std::string& path);
    /// Keeps what was read aside until something parses it, so that it does not count as read before.
    void TakeIn(ReadingAside& reading);

    std::vector<std::filesystem::path> _folders;
    const ComponentRegistry& _components;
    std::unordered_map<std::string, std::unique_ptr<Document>> _documents;
    std::map<std::pair<const DataNode*, std::type_index>, std::shared_ptr<void>> _configs;
    std::vector<std::shared_ptr<void>> _failedConfigs;  // others may already point at them
    std::unordered_map<std::string, std::unique_ptr<GameObject>> _prototypes;
    std::vector<std::function<void()>> _deferredChecks;
    std::unordered_map<std::string, std::unique_ptr<Document>> _readAhead;
    // Last, so that their threads stop first. Of prepared files, until `Advance` builds them.
    std::unordered_map<std::string, std::unique_ptr<ReadingAside>> _readings;
    // Of prototypes that `Advance` built, until their first `Prototype`.
    std::unordered_map<std::string, std::unique_ptr<RasterisingAside>> _preparations;
};

ContentLibrary& Content();

template <class T>
void ReadValue(const Value& value, Config<T>& result) {
    result = value.IsNull() ? Config<T>() : Config<T>(Content().Load<T>(value));
}

}  // namespace tarvelo::engine
