#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <unordered_set>
#include <utility>
#include <vector>

namespace tarvelo::engine {

class Document;

/// Parses a file of content on a thread of its own, while the frames go on, and with it every file that it names and
/// that is not parsed yet, as far as they go. A file that cannot be parsed is left out, to fail where it is read.
class ReadingAside {
public:
    using FileFinder = std::function<std::optional<std::filesystem::path>(const std::string& name)>;

    /// `find` is called on the thread, and so must touch nothing that changes.
    ReadingAside(std::string path, std::unordered_set<std::string> parsed, FileFinder find);
    ReadingAside(const ReadingAside&) = delete;
    ReadingAside& operator=(const ReadingAside&) = delete;
    /// Stops after the file under way.
    ~ReadingAside();

    bool IsDone() const { return _isDone; }

    /// Waits until it is done. Each once, by path.
    std::vector<std::pair<std::string, std::unique_ptr<Document>>> Take();

private:
    void Read(std::string path);

    std::unordered_set<std::string> _parsed;  // before it began, and by it
    FileFinder _find;
    std::vector<std::pair<std::string, std::unique_ptr<Document>>> _documents;
    std::atomic<bool> _isStopping = false;
    std::atomic<bool> _isDone = false;
    std::jthread _thread;
};

}  // namespace tarvelo::engine
