/*
 * Checks how a server reply is applied to the user tables and their files. Apply validates the
 * reply and changes the rows during the call, while the outcome arrives later, once the files are
 * written. Tests must therefore call Settle before they read a file or the outcome. FileJson
 * against RowsJson shows whether disk and memory agree. The remaining tests cover removals,
 * rejected replies, overlapping writes, failed writes and waiting until no write is pending.
 */
#include <filesystem>
#include <fstream>

#include "engine/rx/MainThreadQueue.h"
#include "framework/data/SaveLocationConstants.h"
#include "game/data/local/LocalUserRepository.h"
#include "game/data/user/UserBasicInfoRepository.h"
#include "game/data/user/UserCharacterRepository.h"
#include "game/data/user/UserItemRepository.h"
#include "game/data/user/UserReplyFrame.h"
#include "game/data/user/UserReplyTables.h"
#include "tests/game/data/UserTablesFixture.h"

namespace tables_test {
namespace {

using Tarvik::ReplyApplyOutcome;
using Tarvik::ReplyRejectedError;
using Tarvik::UserBasicInfoRepository;
using Tarvik::UserCharacterRepository;
using Tarvik::UserItemRepository;
using Tarvik::UserReplyFrame;
using Tarvik::UserStorageRepository;

class ReplyFrame : public UserTables {
protected:
    // Applies and settles; the outcome, or null when the stream did not emit.
    std::optional<ReplyApplyOutcome> ApplyAndSettle(const std::string& result,
                                                    const std::vector<std::string>& keys,
                                                    const std::vector<std::string>& removals = {}) {
        // The callback captures these locals by reference, so the emission has to happen before
        // this function returns; Settle sees to that.
        std::optional<ReplyApplyOutcome> outcome;
        int emitted = 0;
        UserReplyFrame::Apply(Parse(result), keys, removals)
            .Subscribe([&](const ReplyApplyOutcome& o) {
                outcome = o;
                ++emitted;
            });
        EXPECT_EQ(emitted, 0) << "emits only once the writes have finished";
        Settle();
        // No emission is allowed at this point: the caller gets nullopt and decides whether that
        // is a failure.
        EXPECT_LE(emitted, 1);
        return outcome;
    }
};

TEST_F(ReplyFrame, AppliesRowsWritesEveryNamedTableAndContinuesOnTheMainThread) {
    UserItemRepository::UpdateById(
        Parse(R"({"id":1,"userId":5,"itemId":90101,"quantity":10})").AsDict());
    // Held from before the reply, to show that the row is updated in place and not replaced by a
    // new object.
    auto kept = UserItemRepository::FindById(1);

    bool onMain = false;
    std::optional<ReplyApplyOutcome> outcome;
    // The four keys cover four cases: userItem updates one row and adds another, userBasicInfo
    // adds its first row, userCharacter has an empty list, and userStorage is missing from the
    // reply.
    UserReplyFrame::Apply(Parse(R"({"userItem":[{"id":1,"quantity":25},
                                                 {"id":2,"itemId":30101,"quantity":3}],
                                    "userBasicInfo":[{"id":9,"userId":5,"rank":12}],
                                    "userCharacter":[]})"),
                          {"userItem", "userBasicInfo", "userCharacter", "userStorage"})
        .Subscribe([&](const ReplyApplyOutcome& o) {
            outcome = o;
            onMain = engine::rx::MainThreadQueue::Current()->IsMainThread();
        });
    // Rows change at once, on the main thread; the row objects keep their identity.
    EXPECT_EQ(UserItemRepository::FindById(1), kept);
    EXPECT_EQ(kept->Quantity(), 25);
    EXPECT_EQ(kept->ItemId(), 90101);  // keys not given keep their values
    // A new row goes behind the existing ones, so id 2 stands at index 1.
    EXPECT_EQ(UserItemRepository::FindByIndex(1)->Id(), 2);
    Settle();
    ASSERT_TRUE(outcome);
    EXPECT_TRUE(onMain);
    EXPECT_TRUE(outcome->failedTables.empty());

    EXPECT_EQ(FileJson<UserItemRepository>(), RowsJson<UserItemRepository>());
    EXPECT_EQ(FileJson<UserBasicInfoRepository>(), RowsJson<UserBasicInfoRepository>());
    // Absent and empty keys still rewrite their table's file.
    EXPECT_EQ(FileJson<UserCharacterRepository>(), R"({"data":[]})");
    EXPECT_EQ(FileJson<UserStorageRepository>(), R"({"data":[]})");
}

TEST_F(ReplyFrame, NullOrNonListValuesAndANonObjectResultApplyAsEmpty) {
    UserItemRepository::UpdateById(Parse(R"({"id":1,"quantity":4})").AsDict());
    // The first three replies hold a wrong value under the key; the last two are not objects at
    // all.
    for (const char* result : {R"({"userItem":null})", R"({"userItem":{"id":1}})",
                               R"({"userItem":"x"})", R"([1,2])", R"(null)"}) {
        SCOPED_TRACE(result);
        // With the folder gone, the file read at the end of the turn must come from this turn's
        // Apply, which also has to create the folder again.
        std::filesystem::remove_all(Vornex::SaveLocationConstants::UserData());
        auto outcome = ApplyAndSettle(result, {"userItem"});
        ASSERT_TRUE(outcome);
        // An empty list does not clear the table: the row from before the loop stays with its
        // quantity.
        EXPECT_EQ(UserItemRepository::Count(), 1);
        EXPECT_EQ(UserItemRepository::FindById(1)->Quantity(), 4);
        EXPECT_EQ(FileJson<UserItemRepository>(), RowsJson<UserItemRepository>());
    }
}

TEST_F(ReplyFrame, RemovalsRunAfterTheRowsAndRewriteTheStorageFile) {
    UserStorageRepository::UpdateById(Parse(R"({"id":1,"characterId":11})").AsDict());
    UserStorageRepository::UpdateById(Parse(R"({"id":2,"characterId":12})").AsDict());
    // In the removal list 1 and the numeric text "2" both delete a row, while the unknown id 99,
    // null and "x" are passed over without rejecting the reply. userStorage is named just under
    // removals, and its file is rewritten all the same.
    auto outcome = ApplyAndSettle(
        R"({"userItem":[{"id":3,"quantity":1}],"deleted":{"userStorage":[1,"2",99,null,"x"]}})",
        {"userItem"}, {"userStorage"});
    ASSERT_TRUE(outcome);
    EXPECT_EQ(UserStorageRepository::Count(), 0);
    EXPECT_EQ(FileJson<UserStorageRepository>(), R"({"data":[]})");
    EXPECT_EQ(UserItemRepository::Count(), 1);

    // A reply naming storage rows and removals: the removal wins over the row of that id.
    ApplyAndSettle(R"({"userStorage":[{"id":5,"characterId":1},{"id":6,"characterId":2}],
                       "deleted":{"userStorage":[5]}})",
                   {"userStorage"}, {"userStorage"});
    // Rows 5 and 6 are stored first and 5 is then removed, which leaves 6 alone.
    ASSERT_EQ(UserStorageRepository::Count(), 1);
    EXPECT_EQ(UserStorageRepository::FindByIndex(0)->Id(), 6);
    EXPECT_EQ(FileJson<UserStorageRepository>(), RowsJson<UserStorageRepository>());
}

TEST_F(ReplyFrame, AMalformedReplyChangesNothingInMemoryOrOnDisk) {
    // Gives both tables a known state in memory and on disk, against which each rejected reply is
    // compared.
    ApplyAndSettle(R"({"userItem":[{"id":1,"quantity":4}],"userBasicInfo":[{"id":1,"rank":3}]})",
                   {"userItem", "userBasicInfo"});
    auto itemFile = FileJson<UserItemRepository>();
    auto infoFile = FileJson<UserBasicInfoRepository>();
    struct Case {
        const char* result;
        const char* fragment;
    };
    // Several cases put a valid row or table before the bad one. In the first, quantity 9 must not
    // reach the item table although the fault lies in userBasicInfo, so the whole reply is checked
    // before any row changes.
    for (auto c : std::initializer_list<Case>{
             {R"({"userItem":[{"id":1,"quantity":9}],"userBasicInfo":[7]})",
              "\"userBasicInfo\" row 0 is a"},
             {R"({"userItem":[{"id":1,"quantity":9},{"quantity":2}]})",
              "\"userItem\" row 1 has no"},
             {R"({"userItem":[{"id":"abc"}]})", "\"userItem\" row 0 has no integer"},
             {R"({"userItem":[{"id":null}]})", "\"userItem\" row 0 has no integer"},
             {R"({"userItem":[{"id":2},{"id":1,"quantity":"many"}]})", "\"quantity\""},
             {R"({"userItem":[{"id":1}],"userBasicInfo":[{"id":1,"rank":[1]}]})", "\"rank\""},
             // Tables are bound side by side: the first rejection in the reply's order is named.
             {R"({"userItem":[{"id":1},7],"userBasicInfo":[7]})", "\"userItem\" row 1 is a"},
         }) {
        SCOPED_TRACE(c.result);
        // The rejection is thrown by the call itself and not sent through the stream, so there is
        // no subscription here.
        try {
            UserReplyFrame::Apply(Parse(c.result), {"userItem", "userBasicInfo"});
            // Unlike FAIL, this does not return, so the state checks below still run for an
            // accepted reply.
            ADD_FAILURE() << "accepted";
        } catch (const ReplyRejectedError& e) {
            EXPECT_NE(std::string(e.what()).find(c.fragment), std::string::npos) << e.what();
        }
        // Lets any write that was started finish, so that a changed file would show in the
        // comparison.
        Settle();
        ASSERT_EQ(UserItemRepository::Count(), 1);
        EXPECT_EQ(UserItemRepository::FindById(1)->Quantity(), 4);
        EXPECT_EQ(UserBasicInfoRepository::FindById(1)->Rank(), 3);
        EXPECT_EQ(FileJson<UserItemRepository>(), itemFile);
        EXPECT_EQ(FileJson<UserBasicInfoRepository>(), infoFile);
    }
}

TEST_F(ReplyFrame, OverlappingRepliesLeaveTheLaterRowsOnDisk) {
    // Four replies per round are applied without waiting between them. The quantity encodes round
    // and reply, so round 2 writes 20, 21, 22 and 23 in turn, and 23 has to remain.
    for (int round = 0; round < 20; ++round) {
        std::vector<std::string> replies;
        for (int i = 0; i < 4; ++i) {
            std::string rows;
            for (int id = 1; id <= 300; ++id)
                rows += (id > 1 ? "," : "") + std::string("{\"id\":") + std::to_string(id) +
                        ",\"quantity\":" + std::to_string(round * 10 + i) + "}";
            // The result is dropped: Apply does its work without a subscriber.
            UserReplyFrame::Apply(Parse("{\"userItem\":[" + rows + "]}"), {"userItem"});
        }
        Settle();
        auto last = UserItemRepository::FindById(300)->Quantity();
        EXPECT_EQ(last, round * 10 + 3);
        // Memory holds the last reply, so equality shows that no earlier write finished on top of
        // the later one.
        EXPECT_EQ(FileJson<UserItemRepository>(), RowsJson<UserItemRepository>());
    }
}

TEST_F(ReplyFrame, AFileThatCannotBeWrittenIsReportedAndFlagsAFullSync) {
    ApplyAndSettle(R"({"userItem":[{"id":1,"quantity":4}]})", {"userItem"});
    // The user-data folder turns into a file: every write below it fails.
    auto folder = Vornex::SaveLocationConstants::UserData();
    std::filesystem::remove_all(folder);
    // The temporary stream creates the file and closes it at the end of the statement, before the
    // next Apply tries to write below that path.
    std::ofstream(folder) << "not a folder";

    // Has to exist before the reply is applied, to catch the errors logged on the way.
    tarvik_test::LogCapture log;
    auto outcome =
        ApplyAndSettle(R"({"userItem":[{"id":1,"quantity":6}]})", {"userItem", "userBasicInfo"});
    // A failed write still produces an outcome, with the tables listed in it, and not an error.
    ASSERT_TRUE(outcome);
    // userBasicInfo counts as well: the reply has no rows for it, but its key asks for a rewrite.
    EXPECT_EQ(outcome->failedTables.size(), 2u);
    EXPECT_NE(std::find(outcome->failedTables.begin(), outcome->failedTables.end(),
                        UserItemRepository::TableName()),
              outcome->failedTables.end());
    EXPECT_TRUE(log.HasError(UserItemRepository::TableName()));
    EXPECT_EQ(UserItemRepository::FindById(1)->Quantity(), 6);  // the server's state stays
    // Memory is now ahead of the disk, so the flag asks for the user data to be fetched again.
    EXPECT_TRUE(Tarvik::LocalUserRepository::ShouldGetUserData());
}

TEST_F(ReplyFrame, WhenIdleWaitsForEveryPendingWrite) {
    int idle = 0;
    UserReplyFrame::WhenIdle().Subscribe([&](engine::rx::Unit) { ++idle; });
    // With no write pending, a single step is enough for the signal.
    runtime.Step();
    EXPECT_EQ(idle, 1);

    UserReplyFrame::Apply(Parse(R"({"userItem":[{"id":1}]})"), {"userItem"});
    UserReplyFrame::Apply(Parse(R"({"userItem":[{"id":2}]})"), {"userItem", "userCharacter"});
    bool idleAfter = false;
    // The files are compared inside the callback, because after Settle they would be complete even
    // if the signal had come too early. Just the second reply writes userCharacter, so its file
    // shows that the wait covers both.
    UserReplyFrame::WhenIdle().Subscribe([&](engine::rx::Unit) {
        idleAfter = FileJson<UserItemRepository>() == RowsJson<UserItemRepository>() &&
                    FileExists<UserCharacterRepository>();
    });
    Settle();
    EXPECT_TRUE(idleAfter);
}

// A key missing from the registry makes Find return null, so a table added to these groups should
// have its key added to this list.
TEST_F(ReplyFrame, EveryTableOfTheseGroupsHasItsKey) {
    for (const char* key :
         {"userBasicInfo", "userCharacter", "userCharacterGroup", "userCharacterVoice",
          "userStorage", "userPlayerAbility", "userPartyNormal", "userItem", "userItemShop",
          "userGemShop", "userPurchase"})
        EXPECT_NE(Tarvik::UserReplyKeyRegistry::Find(key), nullptr) << key;
    EXPECT_EQ(Tarvik::UserReplyKeyRegistry::Find("userNothing"), nullptr);
}

}  // namespace
}  // namespace tables_test
