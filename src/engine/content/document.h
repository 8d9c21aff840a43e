#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace tarvelo::engine {

/// Something wrong in a content file. The message starts with the file and the line.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    ContentError(const std::string& path, int line, const std::string& message);
};

/// One node of a parsed YAML file.
struct DataNode {
    enum class Kind { Null, Text, List, Map };

    Kind Type = Kind::Null;
    std::string Key;  // as a member of a map
    std::string Text;
    std::vector<DataNode> Items;        // of a list or a map, in the file's order
    const std::string* Path = nullptr;  // of the file, under content/ and without its extension
    int Line = 0;
};

/// A YAML file, parsed once.
class Document {
public:
    /// Throws `ContentError` for bad syntax or a repeated key.
    Document(std::string path, const std::filesystem::path& file);
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;

    const DataNode& Root() const { return _root; }

private:
    std::string _path;
    DataNode _root;
};

}  // namespace tarvelo::engine
