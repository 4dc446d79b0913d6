// A runtime with its own data folder and empty tables, and helpers to read table files back.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/json/Json.h"
#include "engine/rx/WorkerPool.h"
#include "framework/crypto/Aes.h"
#include "framework/data/CacheManager.h"
#include "framework/data/PathManager.h"
#include "framework/data/TableFile.h"
#include "framework/ext/ExIO.h"
#include "framework/time/ServerTime.h"
#include "tests/support/TestRuntime.h"

namespace tables_test {

class UserTables : public ::testing::Test {
protected:
    UserTables() {
        Vornex::PathManager::Initialize();
        Vornex::CacheManager::ClearCache();  // every test starts with empty tables
    }
    ~UserTables() override {
        engine::rx::WorkerPool::Shared().WaitIdle();
        Vornex::CacheManager::ClearCache();
        Vornex::ServerTime::Reset();
        Vornex::PathManager::Reset();
    }

    static engine::JsonValue Parse(const std::string& json) { return engine::Json::Parse(json); }
    static engine::JsonListPtr List(const std::string& json) { return Parse(json).AsList(); }

    // Lets every pending write finish and the main thread run what they posted.
    void Settle() {
        engine::rx::WorkerPool::Shared().WaitIdle();
        runtime.Step();
    }

    // The table's file deciphered, or "" when there is none.
    template <class Repo>
    static std::string FileJson() {
        return Vornex::TableFile::Read(
            true, Repo::FileBaseName(), Repo::Get().SaveLocation(),
            Vornex::Aes::DeriveKey(Repo::EncryptPassword(), Repo::EncryptSalt()),
            Repo::TableName());
    }
    template <class Repo>
    static bool FileExists() {
        return Vornex::ExIO::ExsistFile(Vornex::ExIO::PathCombine(*Repo::Get().SaveLocation(),
                                                                  Repo::FileBaseName() + ".bytes"));
    }
    template <class Repo>
    static std::string RowsJson() {
        return Repo::RowsToJson(Repo::EntityList(), false);
    }

    tarvik_test::TestRuntime runtime;
};

}  // namespace tables_test
