/*
 * Finds content files, parses each once, and builds prototypes and configs from them on demand. A
 * prototype can be wanted at once, through `Prototype`, or readied in steps: `Prepare` starts a
 * reading, `Advance` takes in a finished one and builds from it, and `Prototype` then finishes the
 * pictures. Documents read ahead wait in `_readAhead` until `Parse` asks for them, so `_documents`
 * lists only what was really used. `CheckEverything` relies on that to report idle files.
 */
#include "engine/content/content_library.h"

#include <algorithm>
#include <set>
#include <unordered_set>

#include "engine/content/document.h"
#include "engine/content/object_builder.h"
#include "engine/content/reading_aside.h"
#include "engine/core/log.h"
#include "engine/core/workers.h"
#include "engine/render/rasterising_aside.h"
#include "engine/render/sprite.h"

namespace tarvelo::engine {
namespace {

// Far more than any real chain of files that start from each other.
constexpr std::size_t MaxFromDepth = 32;

/// Whether the map, or one it starts from, describes an object.
bool DescribesObject(const Value& root, std::size_t depth = 0) {
    if (!root.IsMap()) return false;
    // Too deep a chain counts as an object, which also ends the recursion when files start from
    // each other.
    if (root.Member("components") || root.Member("children") || depth > MaxFromDepth) return true;
    const auto from = root.Member("from");
    return from && DescribesObject(Value(Content().Parse(from->ContentPath(".yaml"))), depth + 1);
}

std::vector<Sprite> PicturesToRasterise(GameObject& prototype) {
    std::vector<Sprite> pictures;
    // Inactive children count too, so their pictures are ready before they are switched on.
    for (const Ref<Component>& component : prototype.GetComponentsInChildren<Component>(Inactive::Include)) {
        component->ListPicturesToRasterise(pictures);
    }
    return pictures;
}

/// Once its pictures are rasterised.
void TellLoaded(GameObject& prototype) {
    for (const Ref<Component>& component : prototype.GetComponentsInChildren<Component>(Inactive::Include)) {
        component->OnLoaded();
    }
}

}  // namespace

ContentLibrary::ContentLibrary(std::vector<std::filesystem::path> folders, const ComponentRegistry& components)
    : _folders(std::move(folders)), _components(components) {}

ContentLibrary::~ContentLibrary() = default;

// Earlier folders win, so a file there hides its namesake in a later one. An error while looking
// counts as not found.
std::optional<std::filesystem::path> ContentLibrary::FindFile(const std::string& name) const {
    for (const auto& folder : _folders) {
        std::error_code ignored;
        if (std::filesystem::is_regular_file(folder / name, ignored)) return folder / name;
    }
    return std::nullopt;
}

const DataNode& ContentLibrary::Parse(const std::string& path) {
    // The documents are held by pointer, so the references given out stay valid as the map grows.
    if (const auto parsed = _documents.find(path); parsed != _documents.end()) return parsed->second->Root();

    if (auto ahead = _readAhead.extract(path)) {
        return _documents.emplace(path, std::move(ahead.mapped())).first->second->Root();
    }
    const auto file = FindFile(path + ".yaml");
    if (!file) throw ContentError(fmt::format("there is no file \"{}.yaml\"", path));
    return _documents.emplace(path, std::make_unique<Document>(path, *file)).first->second->Root();
}

GameObject& ContentLibrary::Prototype(const std::string& path) {
    if (path.empty()) ThrowEmptyRef();
    if (const auto built = _prototypes.find(path); built != _prototypes.end()) {
        if (!_preparations.empty()) {
            // Taken out of the map, so the pictures are finished and the components told only
            // once.
            if (auto prepared = _preparations.extract(path)) {
                prepared.mapped()->Finish();
                TellLoaded(*built->second);
            }
        }
        return *built->second;
    }
    if (!_readings.empty()) {
        // `Advance` may not have reached this reading yet. Its documents are taken in before the
        // build, so that `Parse` finds them without going to the disk.
        if (auto reading = _readings.extract(path)) TakeIn(*reading.mapped());
    }
    GameObject& prototype = Build(path);
    Sprite::RasteriseAll(PicturesToRasterise(prototype));
    TellLoaded(prototype);
    return prototype;
}

void ContentLibrary::Prepare(const std::string& path) {
    // Without worker threads everything is done on the main thread, when it is wanted.
    if (path.empty() || _prototypes.contains(path) || _readings.contains(path) || WorkerThreads().ThreadCount() == 0) {
        return;
    }
    std::unordered_set<std::string> parsed;
    // The reading gets its own copy of the known names, as later calls to `Parse` change both
    // maps.
    for (const auto& [known, document] : _documents) parsed.insert(known);
    for (const auto& [known, document] : _readAhead) parsed.insert(known);
    _readings.emplace(path, std::make_unique<ReadingAside>(path, std::move(parsed),
                                                           [this](const std::string& name) { return FindFile(name); }));
}

void ContentLibrary::Advance() {
    // In the order of their paths, so that what is built does not hang on the order of a hash.
    const auto done = std::ranges::min_element(_readings, [](const auto& a, const auto& b) {
        return std::pair(!a.second->IsDone(), a.first) < std::pair(!b.second->IsDone(), b.first);
    });
    if (done == _readings.end() || !done->second->IsDone()) return;
    // Copied, because erasing the reading destroys its key. Each call takes in one reading at
    // most, which spreads the building over several calls.
    const std::string path = done->first;
    TakeIn(*done->second);
    _readings.erase(done);
    Guarded(nullptr, [&] {
        GameObject& prototype = Build(path);
        // The components are not told yet: `Prototype` does that once it has finished these
        // pictures.
        _preparations.emplace(path, std::make_unique<RasterisingAside>(PicturesToRasterise(prototype)));
    });
}

void ContentLibrary::TakeIn(ReadingAside& reading) {
    for (auto& [path, document] : reading.Take()) {
        // A document already parsed stays, since references into it may be in use. Of two readings
        // that bring the same file, the first is kept.
        if (!_documents.contains(path)) _readAhead.try_emplace(path, std::move(document));
    }
}

GameObject& ContentLibrary::Build(const std::string& path) {
    // The builder runs before the path is entered, so a build that throws leaves no entry behind.
    return *_prototypes.emplace(path, ObjectBuilder(*this, _components).Build(path)).first->second;
}

const void* ContentLibrary::LoadConfig(const Value& source, std::type_index type, std::shared_ptr<void> (*create)(),
                                       Fields (*describe)(void*)) {
    const DataNode& node = source.IsText() ? Parse(source.ContentPath(".yaml")) : source.Node();
    // The node's address stands for the source, so naming a file twice gives the same values,
    // while reading it as another type gives separate ones.
    const auto key = std::pair(&node, type);
    if (const auto loaded = _configs.find(key); loaded != _configs.end()) return loaded->second.get();

    // Ordered from the most basic file to the one asked for: if `boss` starts from `enemy` and
    // that from `unit`, the layers are `unit`, `enemy`, `boss`. A chain of 33 layers still passes,
    // and a further `from` fails.
    std::vector layers{Value(node)};
    while (const auto from = layers.front().Member("from")) {
        if (layers.size() > MaxFromDepth) from->Fail("the file includes itself");
        layers.insert(layers.begin(), Value(Parse(from->ContentPath(".yaml"))));
    }

    // Entered before it is read, so that configs may refer to each other.
    void* values = _configs.emplace(key, create()).first->second.get();
    try {
        std::string from;
        Fields fields = describe(values);
        fields.Optional("from", from);
        fields.Read(layers);
    } catch (const ContentError&) {
        // Kept alive rather than destroyed, as a config read in the meantime may already point to
        // it. Being out of `_configs`, it is read anew at the next request.
        _failedConfigs.push_back(std::move(_configs.extract(key).mapped()));
        throw;
    }
    return values;
}

std::vector<std::string> ContentLibrary::AllDocumentPaths() const {
    // The set sorts the paths and lists a file found in several folders once. `enemies/boss.yaml`
    // becomes `enemies/boss`, the form that `Parse` takes.
    std::set<std::string> paths;
    for (const auto& folder : _folders) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            if (entry.path().extension() != ".yaml") continue;
            paths.insert(entry.path().lexically_relative(folder).replace_extension().string());
        }
    }
    return {paths.begin(), paths.end()};
}

std::vector<std::string> ContentLibrary::CheckEverything() {
    std::vector<std::string> instantiable;
    std::vector<std::string> others;
    for (const std::string& path : AllDocumentPaths()) {
        Guarded(nullptr, [&] {
            // Parsed aside, so that looking at a file does not count as reading it.
            const Document document(path, *FindFile(path + ".yaml"));
            const Value root(document.Root());
            if (!DescribesObject(root) || root.Member("abstract")) return others.push_back(path);
            Prototype(path);
            // Reached only when the prototype could be built, so the result leaves out those that
            // failed.
            instantiable.push_back(path);
        });
    }
    while (!_deferredChecks.empty()) {
        // A check may defer others, so the list is emptied before it is run, and the loop goes on
        // until no more are added.
        for (const auto& check : std::exchange(_deferredChecks, {})) Guarded(nullptr, check);
    }
    // Comes last, because building prototypes and running the deferred checks can still parse
    // files.
    for (const std::string& path : others) {
        if (!_documents.contains(path)) LogError("{}.yaml: nothing uses this file", path);
    }
    return instantiable;
}

}  // namespace tarvelo::engine
