#include "engine/storage/files.h"

#include <cstdio>
#include <fstream>
#include <stdexcept>

namespace tarvelo::engine {
namespace {

constexpr std::uintmax_t MaxFileSize = 16 << 20;

std::filesystem::path WithSuffix(std::filesystem::path file, std::string_view suffix) { return file += suffix; }

}  // namespace

std::string ReadFile(const std::filesystem::path& file) {
    const std::uintmax_t size = std::filesystem::file_size(file);
    if (size > MaxFileSize) throw std::runtime_error(file.string() + " is too large");

    std::string bytes(size, '\0');
    std::ifstream stream(file, std::ios::binary);
    if (!stream.read(bytes.data(), std::ssize(bytes))) throw std::runtime_error("cannot read " + file.string());
    return bytes;
}

void ReplaceFile(const std::filesystem::path& file, std::string_view bytes) {
    // Plain C streams, unbuffered, and C names: a file stream sets up a locale and a buffer of its own, and a path
    // parses itself again, which costs a small file more than its bytes do. The folder is made only when it is missing.
    const std::string& name = file.native();
    const std::string temporary = name + ".tmp";
    std::FILE* stream = std::fopen(temporary.c_str(), "wb");
    if (stream == nullptr && file.has_parent_path()) {
        std::filesystem::create_directories(file.parent_path());
        stream = std::fopen(temporary.c_str(), "wb");
    }
    if (stream != nullptr) std::setvbuf(stream, nullptr, _IONBF, 0);
    bool isWritten = stream != nullptr && std::fwrite(bytes.data(), 1, bytes.size(), stream) == bytes.size();
    if (stream != nullptr) isWritten = std::fclose(stream) == 0 && isWritten;

    if (!isWritten || std::rename(temporary.c_str(), name.c_str()) != 0) {
        std::remove(temporary.c_str());
        throw std::runtime_error("cannot write " + file.string());
    }
}

void SetAsideUnreadable(const std::filesystem::path& file) {
    std::error_code ignored;
    std::filesystem::rename(file, WithSuffix(file, ".unreadable"), ignored);
}

}  // namespace tarvelo::engine
