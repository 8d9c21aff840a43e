#pragma once

#include <exception>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/cipher.h"
#include "engine/storage/records.h"

namespace tarvelo::shell {

/// Writes records to enciphered files and reads them back. A failure is logged, never thrown.
class SaveLoadSerializer {
public:
    /// Throws for a key or an IV of the wrong length, with which every file would seem damaged.
    SaveLoadSerializer(std::string encryptKey, std::string encryptIV);

    template <class Record>
    void Save(Record& data, const std::filesystem::path& filePath) const {
        try {
            Write(_encoder.BytesOf(data), filePath);
        } catch (const std::exception&) {
            LogFailedSave();
        }
    }

    /// Empty on any failure.
    template <class Record>
    std::optional<Record> Load(const std::filesystem::path& filePath) const {
        Record data;
        if (!Read(engine::RecordMembers::Of(data), filePath)) return std::nullopt;
        return data;
    }

private:
    /// Throws on failure.
    void Write(std::string_view bytes, const std::filesystem::path& filePath) const;
    static void LogFailedSave();
    bool Read(const engine::RecordMembers& root, const std::filesystem::path& filePath) const;

    std::string _encryptKey;
    std::string _encryptIV;
    // With the two, made ready once for every save. Both keep what they learnt and their room from one save to the
    // next.
    mutable engine::RewritingCipher _cipher;
    mutable engine::RecordEncoder _encoder;
};

}  // namespace tarvelo::shell
