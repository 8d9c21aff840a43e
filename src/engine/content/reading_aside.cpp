/*
 * Starts from one path and parses on its own thread, following the names found in a parsed
 * document until none is due or the object is destroyed. While it runs, the thread alone touches
 * the set of names and the documents; `Take` joins it before handing the documents over, so they
 * need no lock.
 */
#include "engine/content/reading_aside.h"

#include <exception>

#include "engine/content/document.h"

namespace tarvelo::engine {
namespace {

/// The texts that may name other files, in the file's order.
void ListNames(const DataNode& node, std::vector<std::string>& names) {
    if (node.Type == DataNode::Kind::Text && node.Text.find('/') != std::string::npos) names.push_back(node.Text);
    for (const DataNode& item : node.Items) ListNames(item, names);
}

}  // namespace

ReadingAside::ReadingAside(std::string path, std::unordered_set<std::string> parsed, FileFinder find)
    : _parsed(std::move(parsed)), _find(std::move(find)) {
    _thread = std::jthread([this, path = std::move(path)] { Read(path); });
}

// The thread is the last member and so is destroyed first: its destructor joins while the flags,
// the set and the documents still exist.
ReadingAside::~ReadingAside() { _isStopping = true; }

void ReadingAside::Read(std::string path) {
    std::vector<std::string> due{std::move(path)};
    while (!due.empty() && !_isStopping) {
        const std::string next = std::move(due.back());
        due.pop_back();
        // Marked before the lookup, so that files naming one another do not go round for ever.
        if (!_parsed.insert(next).second) continue;
        const auto file = _find(next + ".yaml");
        if (!file) continue;
        try {
            auto document = std::make_unique<Document>(next, *file);
            std::vector<std::string> names;
            ListNames(document->Root(), names);
            // Backwards, so that the first named is read first.
            due.insert(due.end(), names.rbegin(), names.rend());
            _documents.emplace_back(next, std::move(document));
        } catch (const std::exception&) {
            // Parsed again where it is read, and fails there.
        }
    }
    _isDone = true;
}

std::vector<std::pair<std::string, std::unique_ptr<Document>>> ReadingAside::Take() {
    if (_thread.joinable()) _thread.join();
    return std::move(_documents);
}

}  // namespace tarvelo::engine
