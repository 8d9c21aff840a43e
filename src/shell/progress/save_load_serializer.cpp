/*
 * Turns encoded records into enciphered files and back. Reading undoes writing step by step: the
 * file's bytes are deciphered, decoded into a graph and used to fill the record.
 */
#include "shell/progress/save_load_serializer.h"

#include "engine/core/log.h"
#include "engine/storage/cipher.h"
#include "engine/storage/files.h"

namespace tarvelo::shell {

using namespace engine;

namespace {

RewritingCipher CheckedCipher(const std::string& key, const std::string& iv) {
    if (key.size() != CipherKeySize || iv.size() != CipherIVSize) {
        throw std::invalid_argument(
            fmt::format("save_key needs {} characters and save_iv {}", CipherKeySize, CipherIVSize));
    }
    return RewritingCipher(Cipher(key, iv));
}

}  // namespace

// The cipher is built from the members, as the parameters have been moved from by then. This
// relies on both strings being declared before _cipher.
SaveLoadSerializer::SaveLoadSerializer(std::string encryptKey, std::string encryptIV)
    : _encryptKey(std::move(encryptKey)),
      _encryptIV(std::move(encryptIV)),
      _cipher(CheckedCipher(_encryptKey, _encryptIV)) {}

void SaveLoadSerializer::Write(std::string_view bytes, const std::filesystem::path& filePath) const {
    ReplaceFile(filePath, _cipher.Encipher(bytes));
}

void SaveLoadSerializer::LogFailedSave() { LogError("Failed to save data!"); }

// A failure may leave the record partly filled, so Load drops it when this returns false.
bool SaveLoadSerializer::Read(const RecordMembers& root, const std::filesystem::path& filePath) const {
    try {
        RecordReader::Fill(root, DecodeGraph(_cipher.Decipher(ReadFile(filePath))));
        return true;
    } catch (const std::exception&) {
        LogWarning("Failed to load data!");
        return false;
    }
}

}  // namespace tarvelo::shell
