// The fixtures of the second user tables tests: a reply applied and settled, and the joins of
// master and user rows. Shared by their files.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

#include "game/data/user/UserReplyFrame.h"
#include "game/data/user/UserReplyTables.h"
#include "tests/game/data/UserTablesFixture.h"

namespace tables_test::tables_ii {

using namespace Tarvik;

class TablesII : public UserTables {
protected:
    void ApplyAndSettle(const std::string& result, const std::vector<std::string>& keys) {
        bool done = false;
        UserReplyFrame::Apply(Parse(result), keys).Subscribe([&](const ReplyApplyOutcome& o) {
            EXPECT_TRUE(o.failedTables.empty());
            done = true;
        });
        Settle();
        ASSERT_TRUE(done);
    }
    // A reply holding one row under every key the registry knows.
    static std::string FullSync() {
        std::string json = "{";
        for (auto& key : UserReplyKeyRegistry::Keys()) {
            if (json.size() > 1) json += ",";
            json += "\"" + key + "\":[{\"id\":7,\"userId\":3}]";
        }
        return json + "}";
    }
    static std::size_t FileCount(const std::string& folder) {
        if (!std::filesystem::exists(folder)) return 0;
        std::size_t n = 0;
        for (auto& entry : std::filesystem::directory_iterator(folder)) {
            static_cast<void>(entry);
            ++n;
        }
        return n;
    }
};

class Joins : public TablesII {
protected:
    template <class Repo>
    static void Master(const std::string& rows) {
        auto list = List(rows);
        for (auto& row : *list) Repo::Insert(*row.AsDict());
    }
    template <class Row>
    static std::vector<std::int64_t> Ids(const std::vector<std::shared_ptr<Row>>& rows) {
        std::vector<std::int64_t> ids;
        for (auto& row : rows) ids.push_back(row->Id());
        return ids;
    }
};

}  // namespace tables_test::tables_ii
