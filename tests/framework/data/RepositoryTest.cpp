/*
 * Drives the static item table through its update, find, insert, delete and save calls and pins
 * how they treat missing, repeated and unusable input. The rows live in the repository class
 * itself, and the tests count from zero, so they need an empty table at the start. Calls ending in
 * Id match on the id column, the By forms take a predicate, and both kinds of update add a row
 * when none matches. Many checks compare the ids in table order, because a wrong position is as
 * much a failure as a wrong row.
 */
#include "tests/framework/data/TestTables.h"

namespace data_test {
namespace {

using Items = UserItemRepository;

class Repository : public DataTest {
protected:
    // Gives rows 1 to n with a quantity of ten times the id, so Fill(3) holds 10, 20 and 30.
    // Predicates in the tests rely on these numbers.
    static void Fill(int n) {
        for (int i = 1; i <= n; ++i)
            Items::UpdateById(engine::JsonDict{{"id", i}, {"quantity", i * 10}});
    }
    // Reads the ids in table order, so a comparison checks order and repeats as well as presence.
    static std::vector<std::int64_t> Ids() {
        std::vector<std::int64_t> ids;
        for (auto& row : Items::FindAll()) ids.push_back(row->Id());
        return ids;
    }
};

TEST_F(Repository, UpdateByIdUpsertsOnTheId) {
    Items::UpdateById(Dict(R"({"id":7,"quantity":1})"));
    ASSERT_EQ(Items::Count(), 1);
    Items::UpdateById(Dict(R"({"id":7,"userId":2})"));
    ASSERT_EQ(Items::Count(), 1);
    EXPECT_EQ(Items::FindById(7)->Quantity(), 1);  // only the given keys change
    EXPECT_EQ(Items::FindById(7)->UserId(), 2);

    // 4294967298 is 2^32 + 2, so an id cut to 32 bits would turn into 2. The same id given as text
    // is converted before the match and updates the row instead of adding a second.
    Items::UpdateById(Dict(R"({"id":4294967298,"quantity":1})"));
    Items::UpdateById(Dict(R"({"id":"4294967298","quantity":2})"));
    EXPECT_EQ(Items::Count(), 2);
    EXPECT_EQ(Items::FindById(4294967298)->Quantity(), 2);

    Items::UpdateById(
        List(R"([{"id":8},5,{},{"id":9}])"));  // non-dictionaries and empties are skipped
    EXPECT_EQ(Ids(), (std::vector<std::int64_t>{7, 4294967298, 8, 9}));
    // A null list and a null dictionary are accepted and change nothing.
    Items::UpdateById(engine::JsonListPtr());
    Items::UpdateById(engine::JsonDictPtr());
    EXPECT_EQ(Items::Count(), 4);
}

TEST_F(Repository, AReplyListUpdatesAsItsRowsOneByOneWould) {
    // Existing rows with a repeated id, a reply repeating ids, new ids and a bad row last.
    const char* start = R"([{"id":1,"quantity":1},{"id":2},{"id":1,"quantity":7},{"id":3}])";
    // Traced row by row: 2 gets quantity 20, the first row of id 1 gets userId 5, 9 is added, "9"
    // updates that new row, 1 gets quantity 11, {} is skipped and 4 is added. Then the bad rate of
    // row 3 throws, so 5 is not reached and the order is 1, 2, 1, 3, 9, 4.
    const char* reply =
        R"([{"id":2,"quantity":20},{"id":1,"userId":5},{"id":9,"quantity":90},{"id":"9","level":3},)"
        R"({"id":1,"quantity":11},{},{"id":4},{"id":3,"rate":"bad"},{"id":5}])";
    // Inserting the start list replaces the whole table, so both runs begin alike. The conversion
    // error is swallowed on purpose: the result is the table as the failed update left it.
    auto apply = [&](bool asList) {
        Items::Insert(List(start));
        try {
            if (asList) {
                Items::UpdateById(List(reply));
            } else {
                auto rows = List(reply);
                for (auto& item : *rows)
                    if (auto d = item.AsDict()) Items::UpdateById(d.get());
            }
            ADD_FAILURE() << "the bad row was taken";
        } catch (const engine::JsonConvertError&) {
        }
        return Items::ToJson(false);
    };
    auto oneByOne = apply(false);
    // The list form runs last, so the checks below look at the table it left.
    EXPECT_EQ(apply(true), oneByOne);
    EXPECT_EQ(Ids(), (std::vector<std::int64_t>{1, 2, 1, 3, 9, 4}));
    EXPECT_EQ(Items::FindById(1)->Quantity(), 11);
    EXPECT_EQ(Items::FindById(9)->Level(), 3);
}

TEST_F(Repository, UpdateByIdWithAnUnusableIdTouchesNoRow) {
    // This row of id 0 is the bait: an unusable id that fell back to 0 would change its quantity
    // from 5 to 9.
    Items::UpdateById(Dict(R"({"id":0,"quantity":5})"));
    for (auto json : {R"({"quantity":9,"id":"abc"})", R"({"quantity":9,"id":null})",
                      R"({"quantity":9,"id":5.5})", R"({"quantity":9})"}) {
        SCOPED_TRACE(json);
        EXPECT_ANY_THROW(Items::UpdateById(Dict(json)));
        EXPECT_EQ(Items::Count(), 1);
        EXPECT_EQ(Items::FindById(0)->Quantity(), 5);
    }
}

TEST_F(Repository, UpsertAppendsANewRowOnlyOnceFilledAndNeverTwice) {
    Fill(2);
    // The dictionary changes the very column the predicate tests.
    Items::UpdateBy(Dict(R"({"quantity":99})"),
                    [](const UserItemEntity& r) { return r.Quantity() == 10; });
    // Only the first row had quantity 10, and filling it makes that 99. If the predicate were
    // asked again after the fill, nothing would match and a third row would appear.
    EXPECT_EQ(Items::Count(), 2);
    EXPECT_EQ(Items::FindById(1)->Quantity(), 99);
    // A new row whose fill fails is not added.
    EXPECT_THROW(Items::UpdateBy(Dict(R"({"id":3,"enable":"maybe"})"),
                                 [](const UserItemEntity&) { return false; }),
                 engine::JsonConvertError);
    EXPECT_EQ(Items::Count(), 2);
    // Both dictionaries match row 2 and are applied in order, so the second userId stays.
    Items::UpdateBy(List(R"([{"userId":1},{"userId":2}])"),
                    [](const UserItemEntity& r) { return r.Id() == 2; });
    EXPECT_EQ(Items::FindById(2)->UserId(), 2);
    EXPECT_THROW(Items::FindBy(nullptr), std::invalid_argument);
}

TEST_F(Repository, FindersAnswerNullNotEmpty) {
    EXPECT_EQ(Items::FindBy([](auto&) { return true; }), nullptr);
    EXPECT_TRUE(Items::FindAll().empty());
    EXPECT_FALSE(Items::FindAllBy([](auto&) { return true; }).has_value());
    EXPECT_EQ(Items::FindMaxById(), nullptr);
    EXPECT_EQ(Items::FindMinById(), nullptr);
    Fill(3);
    // FindAllBy answers with no value when nothing matches, so a caller must test the optional
    // before using the list.
    EXPECT_FALSE(Items::FindAllBy([](auto& r) { return r.Quantity() == 1234; }).has_value());
    EXPECT_EQ(Items::FindAllBy([](auto& r) { return r.Quantity() >= 20; })->size(), 2u);
    // FindAll hands out the live list, not a copy, so later changes to the table show through it.
    EXPECT_EQ(&Items::FindAll(), &Items::EntityList());
    // With three rows the valid indexes are 0 to 2. Others give null and do not throw.
    for (int index : {-1, 3, 4}) EXPECT_EQ(Items::FindByIndex(index), nullptr) << index;
    EXPECT_EQ(Items::FindByIndex(2)->Id(), 3);
    EXPECT_TRUE(Items::IsNotEmpty());
    EXPECT_FALSE(Items::IsNullOrEmpty());
}

TEST_F(Repository, ColumnFindersCompareTextsExactlyAndNullsAsEqual) {
    Items::UpdateById(Dict(R"({"id":1,"name":"Sword"})"));
    // This row has no name key, so its name is null and the empty optional below finds it.
    Items::UpdateById(Dict(R"({"id":2})"));
    Items::UpdateById(Dict(R"({"id":3,"name":"sword"})"));
    std::optional<std::string> none;
    EXPECT_EQ(Items::FindByValue(&UserItemEntity::Name, none)->Id(), 2);
    EXPECT_EQ(
        Items::FindAllByValue(&UserItemEntity::Name, std::optional<std::string>("sword"))->size(),
        1u);
    EXPECT_FALSE(Items::FindAllByValue(&UserItemEntity::Name, std::optional<std::string>("Axe"))
                     .has_value());
}

TEST_F(Repository, GeneratedColumnFinders) {
    Items::UpdateById(List(R"([{"id":1,"userId":5,"name":"a","itemType":7},
                              {"id":2,"userId":5,"startDate":"2024/04/01 05:00:00"},
                              {"id":3,"userId":6,"name":"b","startDate":"2024-04-01 05:00:00"}])"));
    EXPECT_EQ(Items::FindByUserId(5)->Id(), 1);
    EXPECT_EQ(Items::FindAllByUserId(5)->size(), 2u);
    EXPECT_EQ(Items::FindByUserId(7), nullptr);
    EXPECT_FALSE(Items::FindAllByUserId(7).has_value());  // null, not an empty list
    EXPECT_EQ(Items::FindByName(std::nullopt)->Id(), 2);  // a null text matches a null text
    EXPECT_EQ(Items::FindByName("b")->Id(), 3);
    EXPECT_FALSE(Items::FindAllByName("B").has_value());
    EXPECT_EQ(Items::FindByItemType(ItemType::Ticket)->Id(), 1);
    // Dates compare by ticks: the same instant of another kind matches, both texts parse alike.
    auto when = Vornex::DateTime(2024, 4, 1, 5, 0, 0, 0, Vornex::DateTimeKind::Utc);
    EXPECT_EQ(Items::FindByStartDate(when)->Id(), 2);
    // Row 2 wrote its date with slashes and row 3 with dashes, and both are found.
    EXPECT_EQ(Items::FindAllByStartDate(when)->size(), 2u);
}

// Quantity serves as a marker here, since the ids repeat: 1 is the first row of id 5 and 2 is the
// first row of id 2.
TEST_F(Repository, MinAndMaxByIdGiveTheFirstOfEqualIds) {
    Items::Insert(engine::JsonDict{{"id", 5}, {"quantity", 1}});
    Items::Insert(engine::JsonDict{{"id", 2}, {"quantity", 2}});
    Items::Insert(engine::JsonDict{{"id", 5}, {"quantity", 3}});
    Items::Insert(engine::JsonDict{{"id", 2}, {"quantity", 4}});
    EXPECT_EQ(Items::FindMaxById()->Quantity(), 1);
    EXPECT_EQ(Items::FindMinById()->Quantity(), 2);
}

TEST_F(Repository, FirstOrNullAndFirstOrAdd) {
    EXPECT_EQ(Items::FirstOrNull(), nullptr);
    Items::UpdateById(Dict(R"({"id":1,"enable":false})"));
    Items::UpdateById(Dict(R"({"id":2,"enable":false})"));
    // FirstOrNull passes over disabled rows, so it gives null although the table holds two.
    // FirstOrAdd adds only to an empty table, so its result can be null as well.
    EXPECT_EQ(Items::FirstOrNull(), nullptr);
    EXPECT_EQ(Items::FirstOrAdd(), nullptr);  // not empty, so nothing is added
    EXPECT_EQ(Items::Count(), 2);

    auto row = LocalUserRepository::FirstOrAdd();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(LocalUserRepository::Count(), 1);
    // The second call finds the row that the first one added and returns the same object.
    EXPECT_EQ(LocalUserRepository::FirstOrAdd(), row);
}

TEST_F(Repository, InsertForms) {
    Fill(5);
    // Inserting a list replaces the table: the five filled rows are gone.
    Items::Insert(List(R"([{"id":11},{"id":12}])"));
    EXPECT_EQ(Ids(), (std::vector<std::int64_t>{11, 12}));
    Items::Insert(List(R"([{"id":13},"x"])"));
    // Unlike UpdateById, which skips such an entry, Insert turns "x" into a default row of id 0.
    EXPECT_EQ(Ids(), (std::vector<std::int64_t>{13, 0}));
    auto row = std::make_shared<UserItemEntity>();
    Items::Insert(row);
    Items::Insert(row);  // no duplicate check
    // Single rows are appended: the two from the list plus the same row twice.
    EXPECT_EQ(Items::Count(), 4);
    Items::Insert(Items::RowList{row});
    ASSERT_EQ(Items::Count(), 1);
    EXPECT_EQ(Items::FindByIndex(0), row);  // the row itself
    // Clearing the table before copying the argument would lose the row here, because both are the
    // same list.
    Items::Insert(Items::EntityList());     // the live list given to itself
    EXPECT_EQ(Items::Count(), 1);
}

TEST_F(Repository, DeletesAndSoftDeletes) {
    Fill(4);
    auto removed = Items::DeleteById(2);
    ASSERT_NE(removed, nullptr);
    // The removed row is handed back and stays readable after it has left the table.
    EXPECT_EQ(removed->Quantity(), 20);
    EXPECT_EQ(Items::DeleteById(2), nullptr);
    EXPECT_EQ(Items::DeleteBy([](auto& r) { return r.Quantity() == 30; })->Id(), 3);
    Items::DeleteAllBy([](auto& r) { return r.Id() == 4; });
    EXPECT_EQ(Ids(), (std::vector<std::int64_t>{1}));

    // No row matches, so a new one is added already disabled, and the count goes from 1 to 2.
    auto added = Items::SoftDeleteBy([](auto& r) { return r.Id() == 99; });
    EXPECT_FALSE(added->Enable());
    EXPECT_EQ(Items::Count(), 2);

    Items::Insert(engine::JsonDict{{"id", 1}});  // a second row of Id 1
    Items::SoftDeleteAll();
    EXPECT_FALSE(Items::FindByIndex(0)->Enable());
    EXPECT_TRUE(Items::FindByIndex(2)->Enable());  // of rows sharing an Id only the first changes
    Items::DeleteAll();
    EXPECT_EQ(Items::Count(), 0);
}

TEST_F(Repository, DeleteAllByIdAndSaveSkipsWhatIsNoId) {
    Items::UpdateById(Dict(R"({"id":0})"));
    for (int id : {12, 13, 14}) Items::UpdateById(engine::JsonDict{{"id", id}});
    // "12" converts and removes row 12, 13 removes row 13, and 99 has no row. The null, "abc",
    // 1e30 (beyond 64 bits) and the nested list are skipped without an error.
    Items::DeleteAllByIdAndSaveSync(List(R"(["12", 13, 99, null, "abc", 1e30, [1]])"));
    EXPECT_EQ(Ids(), (std::vector<std::int64_t>{0, 14}));  // "abc" never deleted row 0
    EXPECT_TRUE(Vornex::ExIO::ExsistFile(Vornex::ExIO::PathCombine(
        Vornex::SaveLocationConstants::UserData(), Items::FileBaseName() + ".bytes")));
}

TEST_F(Repository, UpdateByIdAndSaveWritesTheFileEvenForNoRows) {
    auto file = Vornex::ExIO::PathCombine(Vornex::SaveLocationConstants::UserData(),
                                          Items::FileBaseName() + ".bytes");
    // A null list changes no row, yet the save still runs and creates the file.
    Items::UpdateByIdAndSaveSync(engine::JsonListPtr());
    EXPECT_TRUE(Vornex::ExIO::ExsistFile(file));
    Items::UpdateByIdAndSaveSync(List(R"([{"id":3,"quantity":4}])"));
    // DeleteAll empties only the memory, so the load below can bring the row back from the file.
    Items::DeleteAll();
    Items::LoadSync(true);
    EXPECT_EQ(Items::FindById(3)->Quantity(), 4);
}

}  // namespace
}  // namespace data_test
