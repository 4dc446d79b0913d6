// The fixture of the MasterTablesII tests, shared by their files.
#pragma once

#include <gtest/gtest.h>
#include <functional>
#include <string>
#include <vector>

#include "framework/data/CacheManager.h"
#include "tests/game/data/master/MasterTestSupport.h"
#include "tests/support/TestRuntime.h"

using namespace master_test;

namespace master_tables_ii {

// Clears the cache and makes the save folders before each test, then resets the server clock and
// clears the cache again after it, so no rows or set time reach the next test. The runtime member
// is built before the constructor body and destroyed after the destructor body, so it is alive
// during both.
class MasterTablesII : public ::testing::Test {
protected:
    MasterTablesII() {
        Vornex::CacheManager::ClearCache();
        PrepareFolders();
    }
    ~MasterTablesII() override {
        Vornex::ServerTime::Reset();
        Vornex::CacheManager::ClearCache();
    }

    // A null list and an empty one both give an empty vector, so a caller that must tell them
    // apart checks the optional itself.
    template <class Repository>
    static std::vector<std::int64_t> Ids(const std::optional<typename Repository::RowList>& rows) {
        std::vector<std::int64_t> ids;
        if (rows)
            for (auto& row : *rows) ids.push_back(row->Id());
        return ids;
    }

    tarvik_test::TestRuntime rt;
};

}  // namespace master_tables_ii
