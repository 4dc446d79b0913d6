/*
 * Checks how a master table gets from its enciphered file into memory and what happens when that
 * file is damaged or missing. A load first prepares all rows apart from the live table and then
 * swaps them in as a whole, so an error before the swap leaves the old rows untouched. The
 * synchronous, asynchronous and two-step ways are each tried on files written into the download
 * folder. The last tests cover unusable dates and the order of columns.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "engine/rx/Rx.h"
#include "engine/rx/WorkerPool.h"
#include "framework/crypto/Encrypt.h"
#include "framework/data/TableFile.h"
#include "game/data/master/MasterCampaignRepository.h"
#include "game/data/master/MasterCharacterRepository.h"
#include "game/data/master/MasterSkillRepository.h"
#include "game/data/master/MasterStageRepository.h"
#include "tests/game/data/master/MasterTestSupport.h"
#include "tests/support/TestRuntime.h"

using namespace Tarvik;
using namespace master_test;

namespace {

class MasterTableFrame : public ::testing::Test {
protected:
    MasterTableFrame() {
        // Tests write table files to disk, so the folders have to be ready first; the copy in the
        // first test would also fail if its target already existed.
        PrepareFolders();
        MasterSkillRepository::DeleteAll();
        MasterCharacterRepository::DeleteAll();
        MasterStageRepository::DeleteAll();
        MasterCampaignRepository::DeleteAll();
    }
    ~MasterTableFrame() override { Vornex::ServerTime::Reset(); }

    // The rows a damaged file must leave in place.
    static void FillKnownSkills() {
        Fill<MasterSkillRepository>(R"([{"id":7,"name":"kept"},{"id":8,"name":"kept too"}])");
    }
    // The assertion on the count leaves only this helper, not the calling test. It comes first so
    // that a lost row is reported before FindById(7) is dereferenced.
    static void ExpectKnownSkills() {
        ASSERT_EQ(MasterSkillRepository::Count(), 2);
        EXPECT_EQ(MasterSkillRepository::FindById(7)->Name(), "kept");
    }

    tarvik_test::TestRuntime rt;
};

TEST_F(MasterTableFrame, AFileEncipheredByTheServerToolLoadsWithItsPadding) {
    // Made by scripts/gen-master-tables, independently of the client's cipher code.
    auto fixture =
        std::filesystem::path(TARVIK_TEST_ASSETS) / "master" / MasterSkillRepository::FileName();
    ASSERT_TRUE(std::filesystem::exists(fixture)) << fixture;
    // A load finds its file by the table's FileName in the download folder, so the copy must keep
    // exactly that name.
    std::filesystem::copy_file(fixture,
                               std::filesystem::path(MasterSkillRepository::DownloadFolder()) /
                                   MasterSkillRepository::FileName());

    MasterSkillRepository::LoadSync();

    ASSERT_EQ(MasterSkillRepository::Count(), 2);
    auto heal = MasterSkillRepository::FindById(1);
    EXPECT_EQ(heal->Name(), "火炎の術");
    EXPECT_TRUE(heal->IsHeal());
    EXPECT_EQ(heal->GetTargetCount(), 999);
    EXPECT_EQ(heal->ProbabilityToString(), "25.00%");
    EXPECT_TRUE(heal->Enable());
    auto other = MasterSkillRepository::FindById(2);
    // A row without a name has no value here, which differs from an empty text.
    EXPECT_EQ(other->Name(), std::nullopt);
    // A type outside the list stays its number; every predicate is false.
    EXPECT_EQ(static_cast<int>(other->TypeId()), 99);
    EXPECT_FALSE(other->IsHeal());
    EXPECT_FALSE(other->IsPassive());
}

TEST_F(MasterTableFrame, TheFileNameAndKeysAreTheClassNameDigests) {
    // The server names and keys the files this way: these texts must not change.
    EXPECT_EQ(MasterSkillRepository::FileName(), "541c50ca0b80af1029b6a3a4cce5154392fc5125");
    EXPECT_EQ(MasterSkillRepository::EncryptPassword(), MasterSkillRepository::FileName());
    // The salt comes from the entity's class name, while the password and file name come from the
    // repository's.
    EXPECT_EQ(MasterSkillRepository::EncryptSalt(), Vornex::Encrypt::SHA1Key("MasterSkillEntity"));
    EXPECT_EQ(MasterCharacterRepository::FileName(),
              Vornex::Encrypt::SHA1Key("MasterCharacterRepository"));
}

TEST_F(MasterTableFrame, EachKindOfDamageLeavesTheRowsAndNamesTheTable) {
    struct Case {
        const char* what;
        std::function<void()> write;
    };
    // The cases fail at successive stages: deciphering, JSON, list, row and field. 37 bytes are
    // two 16-byte AES blocks and 5 left over, 4294967296 is 2^32, and the twenty-digit id exceeds
    // even an unsigned 64-bit number. In the list with 5, a good row comes first, so rows already
    // read must not reach the table either.
    const Case cases[] = {
        {"a length that is no whole block",
         [] { WriteRaw<MasterSkillRepository>(std::vector<std::uint8_t>(37, 0x5a)); }},
        {"keys of another table",
         [] {
             // The text is valid and properly enciphered; only the password and salt belong to the
             // stage table.
             WriteRaw<MasterSkillRepository>(Vornex::Aes::Encrypt(
                 R"({"data":[{"id":1}]})", MasterStageRepository::EncryptPassword(),
                 MasterStageRepository::EncryptSalt()));
         }},
        {"text that is no JSON", [] { WriteFile<MasterSkillRepository>("{\"data\":[{\"id\":"); }},
        {"JSON without a data list", [] { WriteFile<MasterSkillRepository>(R"({"rows":[]})"); }},
        {"a row that is no object",
         [] { WriteFile<MasterSkillRepository>(R"({"data":[{"id":1},5]})"); }},
        {"a text where a number belongs",
         [] { WriteFile<MasterSkillRepository>(R"({"data":[{"id":1,"option1":"many"}]})"); }},
        {"an enumeration beyond 32 bits",
         [] { WriteFile<MasterSkillRepository>(R"({"data":[{"id":1,"typeId":4294967296}]})"); }},
        {"an id beyond 64 bits",
         [] { WriteFile<MasterSkillRepository>(R"({"data":[{"id":99999999999999999999}]})"); }},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Fill replaces what is there, so every case starts from the same two rows.
        FillKnownSkills();
        c.write();
        try {
            MasterSkillRepository::LoadSync();
            // This failure does not end the test, so the rows are still checked and the remaining
            // cases still run.
            ADD_FAILURE() << "no error";
        } catch (const Vornex::TableFileError& e) {
            // The message has to name the table, because the same loading code serves many of
            // them.
            EXPECT_NE(std::string(e.what()).find("MasterSkillRepository"), std::string::npos)
                << e.what();
        }
        ExpectKnownSkills();
    }
}

TEST_F(MasterTableFrame, ABadRowIsNamedByItsPlaceInTheFile) {
    WriteFile<MasterSkillRepository>(R"({"data":[{"id":1},{"id":2},{"id":3,"targetCount":[]}]})");
    try {
        MasterSkillRepository::LoadSync();
        FAIL() << "no error";
    } catch (const Vornex::TableFileError& e) {
        // Rows are counted from zero: the bad one is third in the list and has id 3, yet it is
        // reported as row 2.
        EXPECT_NE(std::string(e.what()).find("row 2"), std::string::npos) << e.what();
    }
}

TEST_F(MasterTableFrame, AMissingFileKeepsTheRowsAndAnEmptyListEmptiesThem) {
    FillKnownSkills();
    // No file has been written yet. That is no error, and the table stays as it was.
    MasterSkillRepository::LoadSync();
    ExpectKnownSkills();

    WriteFile<MasterSkillRepository>(R"({"data":[]})");
    // A file that is present with an empty list is a valid state of the table, so it does replace
    // the rows.
    MasterSkillRepository::LoadSync();
    EXPECT_EQ(MasterSkillRepository::Count(), 0);
}

TEST_F(MasterTableFrame, RowsKeepFileOrderAndDuplicateIds) {
    WriteFile<MasterSkillRepository>(
        R"({"data":[{"id":5,"name":"first"},{"id":5,"name":"second"},{"id":1}]})");
    MasterSkillRepository::LoadSync();
    ASSERT_EQ(MasterSkillRepository::Count(), 3);
    // Of two rows with the same id, FindById gives the first in file order. The second is not
    // dropped: it still counts and can be found by its name.
    EXPECT_EQ(MasterSkillRepository::FindById(5)->Name(), "first");
    EXPECT_EQ(MasterSkillRepository::FindAllByName("second")->front()->Id(), 5);
    // A list finder without a match returns no value rather than an empty list.
    EXPECT_FALSE(MasterSkillRepository::FindAllByName("none").has_value());
    // An absent text matches the rows without one.
    EXPECT_EQ(MasterSkillRepository::FindByName(std::nullopt)->Id(), 1);
}

TEST_F(MasterTableFrame, PrepareTouchesNoTableUntilTheSwap) {
    FillKnownSkills();
    WriteFile<MasterSkillRepository>(R"({"data":[{"id":1,"name":"new"}]})");

    // The file is read and parsed here, but the result lives only in the returned object until
    // Swap is called.
    auto prepared = MasterSkillRepository::Prepare(MasterSkillRepository::DownloadFolder());
    ExpectKnownSkills();
    ASSERT_TRUE(prepared.found);
    ASSERT_EQ(prepared.rows.size(), 1u);

    MasterSkillRepository::Swap(prepared);
    ASSERT_EQ(MasterSkillRepository::Count(), 1);
    EXPECT_EQ(MasterSkillRepository::FindById(1)->Name(), "new");

    // The type-erased step of a loader does the same.
    WriteFile<MasterSkillRepository>(R"({"data":[{"id":2},{"id":3}]})");
    auto step = MasterSkillRepository::PrepareForSwap(MasterSkillRepository::DownloadFolder());
    EXPECT_EQ(step.tableName, "MasterSkillRepository");
    // Preparing the step has read the new file, yet the single row from the previous swap is still
    // in place.
    EXPECT_EQ(MasterSkillRepository::Count(), 1);
    // The step carries its rows and knows its table, so a caller can swap several tables without
    // knowing their types.
    step.Swap();
    EXPECT_EQ(MasterSkillRepository::Count(), 2);
}

TEST_F(MasterTableFrame, LoadAsyncSwapsOnTheMainThreadThenEmits) {
    WriteFile<MasterSkillRepository>(R"({"data":[{"id":1},{"id":2},{"id":3}]})");
    int emitted = 0;
    bool completed = false;
    // Starts at -1 so that "never emitted" cannot be mistaken for an empty table.
    int countWhenEmitted = -1;
    auto subscription = MasterSkillRepository::LoadAsync().Subscribe(
        [&](engine::rx::Unit) {
            ++emitted;
            // Counting inside the callback proves the order: a subscriber that reacts to the
            // emission must already see the new rows.
            countWhenEmitted = MasterSkillRepository::Count();
        },
        [](std::exception_ptr) { ADD_FAILURE() << "error"; }, [&] { completed = true; });
    // The swap waits for the main thread: nothing has changed while the worker runs.
    engine::rx::WorkerPool::Shared().WaitIdle();
    // The worker has finished by now, so a count of 0 means that it left the swap to the main
    // thread.
    EXPECT_EQ(MasterSkillRepository::Count(), 0);
    // Running the runtime here lets the main thread carry out the waiting swap and deliver the
    // emission and the completion.
    ASSERT_TRUE(rt.RunUntil([&] { return completed; }));
    EXPECT_EQ(emitted, 1);
    EXPECT_EQ(countWhenEmitted, 3);
}

TEST_F(MasterTableFrame, LoadAsyncOfADamagedFileEndsInItsErrorAndKeepsTheRows) {
    FillKnownSkills();
    WriteFile<MasterSkillRepository>("not json");
    std::string error;
    auto subscription = MasterSkillRepository::LoadAsync().Subscribe(
        [](engine::rx::Unit) { ADD_FAILURE() << "emitted"; },
        [&](std::exception_ptr e) {
            try {
                // An exception_ptr can be inspected only by throwing it again; the handler accepts
                // just the table error.
                std::rethrow_exception(e);
            } catch (const Vornex::TableFileError& err) {
                error = err.what();
            }
        });
    engine::rx::WorkerPool::Shared().WaitIdle();
    // The stored message doubles as the signal that the error has arrived on the main thread.
    ASSERT_TRUE(rt.RunUntil([&] { return !error.empty(); }));
    EXPECT_NE(error.find("MasterSkillRepository"), std::string::npos);
    ExpectKnownSkills();
}

TEST_F(MasterTableFrame, ADateThatIsMissingOrNoDateKeepsTheRowOutsideItsWindow) {
    SetServerNow(2026, 5, 1, 12);
    WriteFile<MasterCampaignRepository>(R"({"data":[
        {"id":1,"startDate":"2026/04/01 00:00:00","endDate":"2026/06/01 00:00:00"},
        {"id":2,"startDate":"2026/04/01 00:00:00"},
        {"id":3,"startDate":"someday","endDate":"2026/06/01 00:00:00"},
        {"id":4,"startDate":null,"endDate":"2026/06/01 00:00:00"}]})");
    MasterCampaignRepository::LoadSync();
    // An unreadable date does not reject the file, unlike a text in a number column: all four rows
    // are loaded.
    ASSERT_EQ(MasterCampaignRepository::Count(), 4);
    EXPECT_TRUE(MasterCampaignRepository::FindById(1)->EnableCampign());
    for (std::int64_t id : {2, 3, 4}) {
        SCOPED_TRACE(id);
        auto row = MasterCampaignRepository::FindById(id);
        EXPECT_FALSE(row->EnableCampign());
        // Only row 2 has a usable start date. In rows 3 and 4 it becomes MinValue, which lies
        // before any real moment, so a plain range check would take them as running until June.
        // The window test therefore has to treat MinValue as no date.
        EXPECT_EQ(row->StartDate() == Vornex::DateTime::MinValue(), id != 2);
    }
    ASSERT_EQ(MasterCampaignRepository::FindAllEnableCampaignList().size(), 1u);
    // A date finder compares the parsed dates.
    auto byDate = MasterCampaignRepository::FindAllByEndDate(Vornex::DateTime(2026, 6, 1));
    ASSERT_TRUE(byDate);
    // Rows 1, 3 and 4 share this end date; a bad start date does not hide a row from the finder.
    EXPECT_EQ(byDate->size(), 3u);
}

TEST_F(MasterTableFrame, ColumnListsGiveFieldsInFileOrderWithEnableLast) {
    auto& columns = MasterCharacterEntity::Columns();
    // Guards the access to the last but one column below.
    ASSERT_GE(columns.size(), 3u);
    EXPECT_EQ(columns.front().key, "id");
    EXPECT_EQ(columns[1].key, "name");
    EXPECT_EQ(columns.back().key, "enable");
    EXPECT_EQ(columns[columns.size() - 2].key, "attackStyleId");
    // The stored form follows the same order.
    Fill<MasterCharacterRepository>(R"([{"id":3,"attackStyleId":2,"name":"n"}])");
    auto json = MasterCharacterRepository::ToJson(false);
    EXPECT_LT(json.find("\"name\""), json.find("\"attackStyleId\""));
    EXPECT_LT(json.find("\"attackStyleId\""), json.find("\"enable\""));
}

}  // namespace
