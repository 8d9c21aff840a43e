#include "engine/storage/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <fstream>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

namespace tarvelo::engine {
namespace {

constexpr std::uintmax_t MaxFileSize = 16 << 20;

std::filesystem::path WithSuffix(std::filesystem::path file, std::string_view suffix) { return file += suffix; }

/// Lets go of the copies that replacements put out of use, away from the thread that saves. The last hold on a
/// replaced copy frees its blocks, and where the disk is told of every freed block (a mount with `discard`) that waits
/// for the disk: most of a save's time. A save keeps the old copy open across its rename and hands it here, so the new
/// copy is in place, whole, before the save returns, and only the old one's clean-up comes later.
class OldCopies {
public:
    static OldCopies& Instance() {
        // Never destroyed: a save may come from anything that is torn down at exit, and the system closes whatever
        // is left then.
        static OldCopies* const copies = new OldCopies;
        return *copies;
    }

    void LetGo(int descriptor) {
        {
            const std::scoped_lock lock(_lock);
            if (_held.size() < MostHeld) {
                _held.push_back(descriptor);
                if (!_closer.joinable()) _closer = std::thread([this] { Close(); });
                _isHeld.notify_one();
                return;
            }
        }
        // Far behind: the saver waits, as it would without this.
        ::close(descriptor);
    }

private:
    static constexpr std::size_t MostHeld = 64;

    [[noreturn]] void Close() {
        std::vector<int> closing;
        while (true) {
            {
                std::unique_lock lock(_lock);
                _isHeld.wait(lock, [this] { return !_held.empty(); });
                closing.swap(_held);
            }
            for (const int descriptor : closing) ::close(descriptor);
            closing.clear();
        }
    }

    std::mutex _lock;
    std::condition_variable _isHeld;
    std::vector<int> _held;  // under `_lock`
    std::thread _closer;
};

bool WriteAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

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
    // The system's own calls, and C names: a stream sets up a buffer of its own, and a path parses itself again, which
    // costs a small file more than its bytes do. The folder is made only when it is missing.
    const std::string& name = file.native();
    const std::string temporary = name + ".tmp";
    constexpr int NewFile = O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC;
    constexpr mode_t Everyone = 0666;  // as the process's mask allows
    int descriptor = ::open(temporary.c_str(), NewFile, Everyone);
    if (descriptor < 0 && file.has_parent_path()) {
        std::filesystem::create_directories(file.parent_path());
        descriptor = ::open(temporary.c_str(), NewFile, Everyone);
    }
    bool isWritten = descriptor >= 0 && WriteAll(descriptor, bytes);
    if (descriptor >= 0) isWritten = ::close(descriptor) == 0 && isWritten;

    // Opened without waiting, in case the name is something other than a plain file.
    const int oldCopy = isWritten ? ::open(name.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK) : -1;
    if (!isWritten || std::rename(temporary.c_str(), name.c_str()) != 0) {
        if (oldCopy >= 0) ::close(oldCopy);
        std::remove(temporary.c_str());
        throw std::runtime_error("cannot write " + file.string());
    }
    if (oldCopy >= 0) OldCopies::Instance().LetGo(oldCopy);
}

void SetAsideUnreadable(const std::filesystem::path& file) {
    std::error_code ignored;
    std::filesystem::rename(file, WithSuffix(file, ".unreadable"), ignored);
}

}  // namespace tarvelo::engine
