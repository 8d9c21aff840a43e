#include "shell/progress/save_load_serializer.h"

#include "engine/core/log.h"
#include "engine/storage/cipher.h"
#include "engine/storage/files.h"

namespace tarvelo::shell {

using namespace engine;

SaveLoadSerializer::SaveLoadSerializer(std::string encryptKey, std::string encryptIV)
    : _encryptKey(std::move(encryptKey)), _encryptIV(std::move(encryptIV)) {
    if (_encryptKey.size() != CipherKeySize || _encryptIV.size() != CipherIVSize) {
        throw std::invalid_argument(
            fmt::format("save_key needs {} characters and save_iv {}", CipherKeySize, CipherIVSize));
    }
}

void SaveLoadSerializer::Write(const RecordMembers& root, const std::filesystem::path& filePath) const {
    try {
        ReplaceFile(filePath, Encipher(EncodeGraph(RecordWriter::GraphOf(root)), _encryptKey, _encryptIV));
    } catch (const std::exception&) {
        LogError("Failed to save data!");
    }
}

bool SaveLoadSerializer::Read(const RecordMembers& root, const std::filesystem::path& filePath) const {
    try {
        RecordReader::Fill(root, DecodeGraph(Decipher(ReadFile(filePath), _encryptKey, _encryptIV)));
        return true;
    } catch (const std::exception&) {
        LogWarning("Failed to load data!");
        return false;
    }
}

}  // namespace tarvelo::shell
