// Helpers for the master table tests: rows from JSON, table files written into the
// downloaded-files folder, and the server clock set to a moment.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/json/Json.h"
#include "framework/crypto/Aes.h"
#include "framework/data/PathManager.h"
#include "framework/data/SaveLocationConstants.h"
#include "framework/ext/DateTime.h"
#include "framework/ext/ExIO.h"
#include "framework/time/ServerTime.h"

namespace master_test {

// The save folders of the test runtime, the downloaded-files folder made.
inline void PrepareFolders() {
    Vornex::PathManager::Initialize();
    std::filesystem::create_directories(Vornex::SaveLocationConstants::AssetBundle());
}

inline engine::JsonListPtr Rows(const std::string& json) {
    return engine::Json::Parse(json).AsList();
}

// Replaces the table's rows by these (a JSON array of row objects).
template <class Repository>
void Fill(const std::string& json) {
    Repository::Insert(Rows(json));
}

// Writes bytes as the table's downloaded file.
template <class Repository>
void WriteRaw(const std::vector<std::uint8_t>& bytes) {
    Vornex::ExIO::WriteAllBytes(Repository::DownloadFolder(), Repository::FileName(), bytes);
}

// Writes the text enciphered with the table's own keys as its downloaded file.
template <class Repository>
void WriteFile(const std::string& plainText) {
    WriteRaw<Repository>(
        Vornex::Aes::Encrypt(plainText, Repository::EncryptPassword(), Repository::EncryptSalt()));
}

inline void SetServerNow(int year, int month, int day, int hour, int minute = 0, int second = 0) {
    Vornex::ServerTime::Initialize(Vornex::DateTime(year, month, day, hour, minute, second));
}

}  // namespace master_test
