/*
 * Checks how JSON dictionaries are written into typed rows and how the instances behind the tables
 * are shared. SetField looks its keys up in the column table of the row class and converts each
 * value to the type of the member; SetProperty does the same with a separate table of properties.
 * The remaining tests show that cached objects and repositories are made once per class and belong
 * to the runtime that was current at the time. Most tests run in the DataTest fixture, while
 * TableCache makes its own runtimes because it needs several alive at once.
 */
#include <memory>
#include <thread>
#include <vector>

#include "framework/data/CacheManager.h"
#include "tests/framework/data/TestTables.h"

namespace data_test {
namespace {

using engine::JsonConvertError;
using Reason = engine::JsonConvertError::Reason;

class EntityBinding : public DataTest {};

TEST_F(EntityBinding, KeysFillColumnsOfExactlyTheirName) {
    UserItemEntity row;
    // Keys that differ in case match no column and are skipped without an error, so id stays 5
    // although "Id" comes later with 9, and quantity keeps its default.
    row.SetField(Dict(R"({"id":5,"noSuchColumn":1,"Id":9,"Quantity":4})"));
    EXPECT_EQ(row.Id(), 5);
    EXPECT_EQ(row.Quantity(), 0);
    row.SetField(Dict(R"({"userId":3})"));
    EXPECT_EQ(row.Id(), 5);  // a column without a key keeps its value
    EXPECT_EQ(row.UserId(), 3);
}

TEST_F(EntityBinding, StandardConversions) {
    struct Case {
        const char* json;
        std::int64_t quantity;
    };
    // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4, where cutting off would give 3
    // for the latter. Text may have spaces around the number and a sign.
    for (auto c : {Case{R"({"quantity":"12"})", 12}, Case{R"({"quantity":2.5})", 2},
                   Case{R"({"quantity":3.5})", 4}, Case{R"({"quantity":true})", 1},
                   Case{R"({"quantity":" -7 "})", -7}}) {
        UserItemEntity row;
        row.SetField(Dict(c.json));
        EXPECT_EQ(row.Quantity(), c.quantity) << c.json;
    }
    UserItemEntity row;
    row.SetField(Dict(R"({"enable":0})"));
    EXPECT_FALSE(row.Enable());
    row.SetField(Dict(R"({"enable":1})"));
    EXPECT_TRUE(row.Enable());
    // Sets the flag back first; otherwise the true left by the line before would hide a text that
    // was not converted.
    row.SetField(Dict(R"({"enable":false})"));
    row.SetField(Dict(R"({"enable":"true"})"));
    EXPECT_TRUE(row.Enable());
    // A text column takes the text form of other values, so 12 becomes "12" and, further down,
    // true becomes "True" with a capital. The enum is set by its number.
    row.SetField(Dict(R"({"name":12,"rate":"0.25","itemType":7,"level":"3"})"));
    EXPECT_EQ(row.Name(), "12");
    EXPECT_FLOAT_EQ(row.Rate(), 0.25f);
    EXPECT_EQ(row.GetItemType(), ItemType::Ticket);
    EXPECT_EQ(row.Level(), 3);
    // Null clears an optional text column. In a number or date column it is an error, as the next
    // test shows.
    row.SetField(Dict(R"({"name":null})"));
    EXPECT_FALSE(row.Name().has_value());
    row.SetField(Dict(R"({"name":true})"));
    EXPECT_EQ(row.Name(), "True");
}

TEST_F(EntityBinding, ConversionFailuresStopAtTheKeyAndKeepEarlierColumns) {
    struct Case {
        const char* json;
        Reason reason;
    };
    // A valid userId stands before the failing key in each case. 2147483648 is one above the
    // largest 32-bit integer, and an enum does not accept this name as text.
    const Case cases[] = {
        {R"({"userId":8,"enable":"yes"})", Reason::Format},
        {R"({"userId":8,"quantity":null})", Reason::Null},
        {R"({"userId":8,"level":2147483648})", Reason::Overflow},
        {R"({"userId":8,"itemType":"Weapon"})", Reason::Format},
        {R"({"userId":8,"quantity":[1]})", Reason::InvalidCast},
        {R"({"userId":8,"opened":null})", Reason::Null},
        {R"({"userId":8,"extra":5})", Reason::InvalidCast},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.json);
        UserItemEntity row;
        try {
            row.SetField(Dict(c.json));
            // Without this line a conversion that wrongly succeeds would pass unnoticed, since the
            // check of the reason sits in the catch block.
            ADD_FAILURE() << "no error";
        } catch (const JsonConvertError& e) {
            EXPECT_EQ(e.GetReason(), c.reason) << e.what();
        }
        // The columns set before the failing key stay set: there is no rollback, so a caller that
        // catches the error holds a partly filled row.
        EXPECT_EQ(row.UserId(), 8);
    }
}

TEST_F(EntityBinding, DatesListsAndEmptyDictionaries) {
    UserItemEntity row;
    row.SetField(Dict(R"({"opened":"2024/03/05 23:59:58","extra":[1,2]})"));
    EXPECT_EQ(row.Opened(), Vornex::DateTime(2024, 3, 5, 23, 59, 58));
    row.SetField(Dict(R"({"opened":"2024-03-06 00:00:01"})"));
    EXPECT_EQ(row.Opened(), Vornex::DateTime(2024, 3, 6, 0, 0, 1));
    auto extra = List("[3]");
    row.SetField(engine::JsonDict{{"extra", extra}});
    EXPECT_EQ(row.Extra(), extra);  // the very list, not a copy

    // A null pointer and an empty dictionary both change nothing and raise no error.
    row.SetField(engine::JsonDictPtr());
    row.SetField(engine::JsonDict{});
    EXPECT_EQ(row.Opened(), Vornex::DateTime(2024, 3, 6, 0, 0, 1));
}

TEST_F(EntityBinding, DateColumnParsesOncePerChangeOfItsText) {
    UserItemEntity row;
    // Without any text the date reads as the smallest value.
    EXPECT_EQ(row.StartDate(), Vornex::DateTime::MinValue());
    row.SetField(Dict(R"({"startDate":"2023/12/31 05:00:00"})"));
    const auto* first = &row.StartDate();
    EXPECT_EQ(*first, Vornex::DateTime(2023, 12, 31, 5));
    EXPECT_EQ(&row.StartDate(), first);
    // SetField takes this text without complaint, unlike a bad value for a true date column,
    // because it is parsed when the date is asked for.
    row.SetField(Dict(R"({"startDate":"not a date"})"));
    EXPECT_EQ(row.StartDate(), Vornex::DateTime(2023, 12, 31, 5));  // the last parsed value stays
}

TEST_F(EntityBinding, CacheManagerKeepsOneInstancePerClass) {
    struct Probe {
        int value = 0;
    };
    auto& a = Vornex::CacheManager::GetClass<Probe>();
    a.value = 4;
    EXPECT_EQ(&Vornex::CacheManager::GetClass<Probe>(), &a);
    Vornex::CacheManager::ClearCache();
    auto& b = Vornex::CacheManager::GetClass<Probe>();
    // Comparing addresses proves something just because the old object still exists; were it
    // freed, the new one could land in the same place.
    EXPECT_NE(&b, &a);
    EXPECT_EQ(b.value, 0);
    EXPECT_EQ(a.value, 4);  // the old instance is still alive for whoever held it
}

struct CachedProbe {
    int value = 0;
};

// The cached instances belong to the runtime that made them: one after another, side by side,
// and with the older torn down while the newer runs, no runtime sees another's tables.
TEST(TableCache, EachRuntimeHasItsOwnInstances) {
    {
        // Leaves a changed object and a row behind when the scope ends, so the next runtime would
        // show them if anything were shared.
        tarvik_test::TestRuntime first;
        Vornex::CacheManager::GetClass<CachedProbe>().value = 1;
        UserItemRepository::UpdateById(engine::JsonDict{{"id", 1}});
        ASSERT_EQ(UserItemRepository::Count(), 1);
    }
    // Held by pointer so it can be torn down before a runtime that was started later, which scopes
    // alone do not allow.
    auto older = std::make_unique<tarvik_test::TestRuntime>();
    EXPECT_EQ(Vornex::CacheManager::GetClass<CachedProbe>().value, 0);
    EXPECT_EQ(UserItemRepository::Count(), 0);
    Vornex::CacheManager::GetClass<CachedProbe>().value = 2;
    UserItemRepository::UpdateById(engine::JsonDict{{"id", 2}});
    {
        // While it lives, the inner runtime is the current one and starts with empty tables. When
        // its scope ends, the older runtime is current again with value 2 and row 2, untouched by
        // the 3s written here.
        tarvik_test::TestRuntime inner;
        EXPECT_EQ(Vornex::CacheManager::GetClass<CachedProbe>().value, 0);
        EXPECT_EQ(UserItemRepository::Count(), 0);
        Vornex::CacheManager::GetClass<CachedProbe>().value = 3;
        UserItemRepository::UpdateById(engine::JsonDict{{"id", 3}});
    }
    EXPECT_EQ(Vornex::CacheManager::GetClass<CachedProbe>().value, 2);
    ASSERT_EQ(UserItemRepository::Count(), 1);
    EXPECT_EQ(UserItemRepository::FindAll().front()->Id(), 2);

    tarvik_test::TestRuntime newer;
    UserItemRepository::UpdateById(engine::JsonDict{{"id", 4}});
    // Remembers the address while the newest runtime is current, so that a table rebuilt by the
    // teardown of the older one would be noticed even if its content were equal.
    auto* probe = &Vornex::CacheManager::GetClass<CachedProbe>();
    older.reset();
    EXPECT_EQ(&Vornex::CacheManager::GetClass<CachedProbe>(), probe);
    ASSERT_EQ(UserItemRepository::Count(), 1);
    EXPECT_EQ(UserItemRepository::FindAll().front()->Id(), 4);
}

// A row with settable public properties beside its columns.
class ProfileEntity : public Vornex::EntityBase<ProfileEntity> {
public:
    std::int64_t Id() const override { return id; }
    bool Enable() const override { return true; }
    std::optional<std::string> Nickname;
    Vornex::DateTime Birthday;
    // SetField searches this table and SetProperty the one below. Both are function-local statics,
    // built on the first call and once even with several threads. The keys are the member names as
    // written, so renaming a member changes the JSON it reads.
    static const engine::FieldTable<ProfileEntity>& Fields() {
        static const engine::FieldTable<ProfileEntity> table{ENGINE_FIELD(ProfileEntity, id)};
        return table;
    }
    static const engine::FieldTable<ProfileEntity>& Properties() {
        static const engine::FieldTable<ProfileEntity> table{ENGINE_FIELD(ProfileEntity, Nickname),
                                                             ENGINE_FIELD(ProfileEntity, Birthday)};
        return table;
    }

private:
    std::int64_t id = 0;
};

TEST_F(EntityBinding, SetPropertyFillsPropertiesNotColumns) {
    ProfileEntity row;
    // "nickname" comes last and would overwrite the 7 if case were ignored; it must match nothing,
    // and so must the column id.
    row.SetProperty(
        Dict(R"({"id":4,"Nickname":7,"Birthday":"2000/02/29 00:00:00","nickname":"x"})"));
    EXPECT_EQ(row.Id(), 0);  // a column is no property
    EXPECT_EQ(row.Nickname, "7");
    EXPECT_EQ(row.Birthday, Vornex::DateTime(2000, 2, 29));
    row.SetField(Dict(R"({"id":4,"Nickname":"y"})"));
    EXPECT_EQ(row.Id(), 4);
    EXPECT_EQ(row.Nickname, "7");  // and a property no column
    row.SetProperty(nullptr);
    // A property follows the same rule as a column: a date cannot be null. The null dictionary one
    // line up is simply ignored.
    EXPECT_THROW(row.SetProperty(Dict(R"({"Birthday":null})")), JsonConvertError);
}

// Used by no other test here, so the repository really is made by the threads below and not
// earlier. It needs no columns for that.
struct RaceEntity : Vornex::EntityBase<RaceEntity> {
    std::int64_t Id() const override { return 0; }
    bool Enable() const override { return true; }
    static const engine::FieldTable<RaceEntity>& Fields() {
        static const engine::FieldTable<RaceEntity> table{};
        return table;
    }
};
struct RaceRepository : Vornex::RepositoryBase<RaceEntity, RaceRepository> {};

TEST_F(EntityBinding, FirstUseFromManyThreadsMakesOneTable) {
    std::vector<RaceRepository*> seen(8);
    std::vector<std::thread> threads;
    // Each thread writes its own element and the vector keeps its size, so no lock is needed. The
    // index is captured by value because the loop goes on changing it, and the results are read
    // after the joins.
    for (std::size_t i = 0; i < seen.size(); ++i)
        threads.emplace_back([&seen, i] { seen[i] = &RaceRepository::Get(); });
    for (auto& t : threads) t.join();
    for (auto* p : seen) EXPECT_EQ(p, seen[0]);
}

}  // namespace
}  // namespace data_test
