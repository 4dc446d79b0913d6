// Cipher known answers computed with the openssl command line over the expected JSON text:
//   K/IV: openssl kdf -keylen 32 -kdfopt digest:SHA1 -kdfopt pass:$(sha1 UserItemRepository)
//         -kdfopt salt:$(sha1 UserItemEntity) -kdfopt iter:1000 PBKDF2
//   (printf %s "$JSON"; head -c $PAD /dev/zero) | openssl enc -aes-128-cbc -K $K -iv $IV -nopad
#include <filesystem>

#include "framework/crypto/Aes.h"
#include "framework/crypto/Encrypt.h"
#include "framework/data/TableReadBuffers.h"
#include "framework/ext/ExIO.h"
#include "tests/framework/data/TestTables.h"
#include "tests/support/FaultInjection.h"

// A stored column whose reader takes only model values: a list of integers.
namespace data_test {
struct Tags {
    std::vector<std::int64_t> values;
};
}  // namespace data_test
namespace engine {
// The specialization has to be declared before the first code that uses this codec for Tags, which
// is why the engine namespace is opened between the type and the entity below.
template <>
struct FieldCodec<data_test::Tags> {
    static constexpr bool kStored = true;
    // Replaces what `out` held. Elements go through the usual conversion, so [1,"2",3.0] gives 1,
    // 2, 3. An element that throws leaves those before it in `out`, so a caller must drop the row.
    static void Read(const JsonValue& v, data_test::Tags& out) {
        if (!v.IsList()) throw JsonConvertError(JsonConvertError::Reason::InvalidCast, "no list");
        out.values.clear();
        for (auto& item : *v.AsList()) out.values.push_back(JsonConvert::ToInt64(item));
    }
    // Writes plain integers whatever form they were read from: [1,"2",3.0] goes out as [1,2,3].
    static void Write(JsonWriter& w, const data_test::Tags& v) {
        w.BeginArray();
        for (auto n : v.values) w.Int(n);
        w.EndArray();
    }
};
}  // namespace engine

namespace data_test {

class TaggedEntity : public Vornex::EntityBase<TaggedEntity> {
public:
    std::int64_t Id() const override { return id; }
    bool Enable() const override { return true; }
    // The table is a function-local static, so it is built on the first call and shared by later
    // ones. The order of its entries is the order of the columns in the written JSON.
    static const engine::FieldTable<TaggedEntity>& Fields() {
        static const engine::FieldTable<TaggedEntity> table{ENGINE_FIELD(TaggedEntity, id),
                                                            ENGINE_FIELD(TaggedEntity, tags)};
        return table;
    }

private:
    std::int64_t id = 0;
    Tags tags;
};

// One text column, to build JSON texts of exact lengths.
class TextEntity : public Vornex::EntityBase<TextEntity> {
public:
    // Rows of this type share the id 0, so calls that match by id cannot tell them apart. The
    // tests add rows with Insert and go by the count.
    std::int64_t Id() const override { return 0; }
    bool Enable() const override { return true; }
    static const engine::FieldTable<TextEntity>& Fields() {
        static const engine::FieldTable<TextEntity> table{ENGINE_FIELD(TextEntity, s)};
        return table;
    }

private:
    std::string s;
};
class TextRepository : public Vornex::RepositoryBase<TextEntity, TextRepository> {
public:
    // This override is what lets the table save and load. A repository without one throws
    // std::logic_error from both.
    std::optional<std::string> SaveLocation() const override {
        return Vornex::SaveLocationConstants::LocalData();
    }
};

namespace other {
// Same simple name as the table above, another namespace.
class TextRepository : public Vornex::RepositoryBase<data_test::TextEntity, TextRepository> {};
}  // namespace other

namespace {

using Items = UserItemRepository;
using Vornex::ExIO;
namespace fs = std::filesystem;

// Spelled out instead of computed, so a change in how file names are derived fails the tests that
// read this file.
const char* kItemFile =
    "7809cb2c153fb045971c05ed2def5ad6afdbe62c.bytes";  // SHA-1 of "UserItemRepository"

class TableFiles : public DataTest {
protected:
    // This table's rows are static too, so rows left by an earlier test would otherwise be counted
    // here.
    TableFiles() { TextRepository::DeleteAll(); }
    static std::string ItemPath() {
        return ExIO::PathCombine(Vornex::SaveLocationConstants::UserData(), kItemFile);
    }
    static std::vector<std::uint8_t> ItemFileBytes() {
        return ExIO::ReadAllBytes(Vornex::SaveLocationConstants::UserData(), kItemFile);
    }
    // Inserting a list replaces the table, so this gives exactly these three rows whatever was
    // there before. Tests call it between steps to have known rows that a load must replace or
    // keep.
    static void FillThree() {
        Items::Insert(
            List(R"([{"id":1,"quantity":1},{"id":2,"quantity":2},{"id":3,"quantity":3}])"));
    }
    static std::string Text(std::size_t n) { return std::string(n, 'x'); }
};

TEST_F(TableFiles, SaveLocationsAreTheSevenFixedFolders) {
    auto root = runtime.DataPath().string();
    // The folder names are part of the stored layout: with a changed name, files already on a
    // device would no longer be found.
    EXPECT_EQ(Vornex::SaveLocationConstants::Database(), root + "/NnyBQOE3hy");
    EXPECT_EQ(Vornex::SaveLocationConstants::UserData(), root + "/HDEqkNdpca");
    EXPECT_EQ(Vornex::SaveLocationConstants::MasterData(), root + "/GSKYxdrmqH");
    EXPECT_EQ(Vornex::SaveLocationConstants::LocalData(), root + "/n8prWdguzX");
    EXPECT_EQ(Vornex::SaveLocationConstants::AssetBundle(), root + "/OzmiwhWXVj");
    EXPECT_EQ(Vornex::SaveLocationConstants::AssetVersion(), root + "/MnNuL76T59");
    EXPECT_EQ(Vornex::SaveLocationConstants::PlayerPref(), root + "/VPRpRuDW8b");
    // Folders are built on the persistent data path, so without it the call throws instead of
    // giving a relative path.
    Vornex::PathManager::Reset();
    EXPECT_THROW(Vornex::SaveLocationConstants::UserData(), std::logic_error);
}

TEST_F(TableFiles, FileBytesMatchAnIndependentCipherOfTheExpectedJson) {
    Items::SaveSync(true);
    // {"data":[]} is 11 bytes, padded with zeros to one block of 16, hence 32 hex digits.
    EXPECT_EQ(Vornex::Encrypt::ToHex(ItemFileBytes()),
              "86d61ef87693d996e6290b49669c57e2");  // {"data":[]}

    Items::UpdateById(
        Dict(R"({"id":1,"userId":2,"quantity":3,"level":4,"rate":0.5,"itemType":1,"name":"剣",
                               "startDate":"2024/01/01 00:00:00","opened":"2024/02/02","extra":[1],"enable":true})"));
    // The input sets "opened" and "extra" too, but neither is a stored column, so both are absent
    // from the text.
    EXPECT_EQ(
        Items::ToJson(false),
        R"({"data":[{"id":1,"userId":2,"quantity":3,"level":4,"rate":0.5,"itemType":1,"name":"剣",)"
        R"("startDate":"2024/01/01 00:00:00","enable":true}]})");
    Items::SaveSync(true);
    // Pins the whole chain from column order to key derivation, padding and cipher. A change that
    // keeps save and load in agreement with each other still fails here if it makes existing files
    // unreadable.
    EXPECT_EQ(Vornex::Encrypt::ToHex(ItemFileBytes()),
              "5c1d08148cd987684ba41b7a4aff176a1a03319df28bd75f6a96a8883d0f7bc258a018444c44aa082ed9"
              "f13d3df5"
              "fd067eef0198c6b2bc8e3477d6cefdd448e11b7f2186ad15d57b3ce93f1bb051cea748188c74752f5c77"
              "5ee1efd1"
              "2cf204da336bb68dd792b39a38eca17cf86a26f965a25c919fbeb7ef5b445b7a2da3761a7d316b8dbfd3"
              "b98aab75"
              "da4ca11c66b8");
}

TEST_F(TableFiles, RoundTripKeepsRowsOrderAndStoredColumns) {
    // The values sit at the edges: 9007199254740993 is 2^53 + 1 and would lose its last digit in a
    // double, -2147483648 is the least 32-bit integer, 3.4028235e38 is the largest float and the
    // last id is the largest 64-bit integer. The name holds quotes and a line break, which must be
    // escaped.
    Items::UpdateById(List(R"([
        {"id":9,"userId":-1,"quantity":9007199254740993,"level":-2147483648,"rate":0.1,"itemType":7,
         "name":"a \"quoted\"\nline","startDate":"2024/01/01 05:00:00","opened":"2020/01/01","extra":[1]},
        {"id":3,"name":null,"rate":3.4028235e38,"enable":false},
        {"id":9223372036854775807,"name":"日本語","rate":-0.0}])"));
    auto before = Items::ToJson(false);
    Items::SaveSync(true);
    Items::DeleteAll();
    Items::LoadSync(true);
    ASSERT_EQ(Items::Count(), 3);
    // Comparing the whole text covers the row order and every stored column at once. The checks
    // below then look at single values in memory.
    EXPECT_EQ(Items::ToJson(false), before);
    auto first = Items::FindByIndex(0);
    EXPECT_EQ(first->Id(), 9);
    EXPECT_EQ(first->Quantity(), 9007199254740993);
    EXPECT_EQ(first->Rate(), 0.1f);
    EXPECT_EQ(first->Name(), "a \"quoted\"\nline");
    EXPECT_EQ(first->StartDate(), Vornex::DateTime(2024, 1, 1, 5));
    EXPECT_EQ(first->Opened(), Vornex::DateTime());  // dates and lists are not stored
    EXPECT_EQ(first->Extra(), nullptr);
    // A null name comes back as null and not as an empty text.
    EXPECT_FALSE(Items::FindByIndex(1)->Name().has_value());
    EXPECT_FALSE(Items::FindByIndex(1)->Enable());
    EXPECT_EQ(Items::FindByIndex(2)->Id(), INT64_MAX);
}

TEST_F(TableFiles, PlainFormIsUtf8JsonWithAByteOrderMark) {
    Items::UpdateById(Dict(R"({"id":1})"));
    Items::SaveSync(false);
    auto text = ExIO::ReadAllText(ExIO::PathCombine(Vornex::SaveLocationConstants::UserData(),
                                                    Items::FileBaseName() + ".json"));
    auto raw = ExIO::ReadAllBytes(Vornex::SaveLocationConstants::UserData(),
                                  Items::FileBaseName() + ".json");
    // The raw bytes begin with the mark, while ReadAllText gives the text without it, so the
    // comparison below holds only if reading drops the mark.
    EXPECT_EQ(std::string(raw.begin(), raw.begin() + 3), "\xEF\xBB\xBF");
    EXPECT_EQ(text, Items::ToJson(false));
    Items::DeleteAll();
    Items::LoadSync(false);
    EXPECT_EQ(Items::Count(), 1);
}

TEST_F(TableFiles, EmptyTableFileEmptiesALoadedTableAndAMissingFileLeavesIt) {
    // An existing file with no rows is a valid state and replaces the table. A missing file is no
    // error either, but it says nothing about the rows, so they stay.
    Items::SaveSync(true);
    FillThree();
    Items::LoadSync(true);
    EXPECT_EQ(Items::Count(), 0);

    fs::remove(ItemPath());
    FillThree();
    Items::LoadSync(true);
    EXPECT_EQ(Items::Count(), 3);
}

TEST_F(TableFiles, FileSizesFollowTheZeroPadding) {
    // {"data":[{"s":""}]} is 19 bytes.
    for (auto [textLength, fileSize] : {std::pair{13, 32}, std::pair{14, 48}}) {
        TextRepository::Insert(std::make_shared<engine::JsonList>(
            engine::JsonList{engine::JsonDict{{"s", Text(textLength)}}}));
        ASSERT_EQ(TextRepository::ToJson(false).size(), static_cast<std::size_t>(19 + textLength));
        TextRepository::SaveSync(true);
        auto bytes = ExIO::ReadAllBytes(Vornex::SaveLocationConstants::LocalData(),
                                        TextRepository::FileBaseName() + ".bytes");
        ASSERT_EQ(bytes.size(), static_cast<std::size_t>(fileSize));
        // The size reported is that of the file with its padding, not that of the JSON text.
        EXPECT_EQ(TextRepository::GetFileSize(TextRepository::EncryptPassword(),
                                              TextRepository::EncryptSalt()),
                  fileSize);
        auto plain = Vornex::Aes::Decrypt(bytes, TextRepository::EncryptPassword(),
                                          TextRepository::EncryptSalt());
        // Gives 32 - 19 - 13 = 0 zeros for the first length and 48 - 19 - 14 = 15 for the second.
        // Decrypt leaves them in its result.
        auto zeros = static_cast<std::size_t>(fileSize - 19 - textLength);
        EXPECT_EQ(std::vector<std::uint8_t>(plain.end() - static_cast<std::ptrdiff_t>(zeros),
                                            plain.end()),
                  std::vector<std::uint8_t>(zeros, 0));
        TextRepository::DeleteAll();
        // The load has to cope with both endings: a text that fills its last block and one
        // followed by zeros.
        TextRepository::LoadSync(true);
        EXPECT_EQ(TextRepository::Count(), 1);
    }
}

TEST_F(TableFiles, FileNameDependsOnlyOnTheClassName) {
    EXPECT_EQ(TextRepository::FileBaseName(), Vornex::Encrypt::SHA1Key("TextRepository"));
    // The namespace plays no part in the name, so two tables of one simple name saved to the same
    // folder would share a file.
    EXPECT_EQ(other::TextRepository::FileBaseName(), TextRepository::FileBaseName());
    // The salt comes from the entity's class name and the file name from the repository's.
    // Renaming the entity leaves old files undecipherable, and renaming the repository leaves them
    // unfound.
    EXPECT_EQ(TextRepository::EncryptSalt(), Vornex::Encrypt::SHA1Key("TextEntity"));
    TextRepository::SaveSync(true);
    TextRepository::Insert(engine::JsonDict{{"s", "x"}});
    TextRepository::SaveSync(true);
    auto files = ExIO::GetAllFiles(Vornex::SaveLocationConstants::LocalData());
    // The second save replaced the first file instead of adding one beside it.
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(fs::path(files[0]).filename(), TextRepository::FileBaseName() + ".bytes");
}

TEST_F(TableFiles, ADamagedFileIsAnErrorAndLeavesTheRows) {
    auto folder = Vornex::SaveLocationConstants::UserData();
    auto write = [&](const std::vector<std::uint8_t>& bytes) {
        ExIO::WriteAllBytes(folder, kItemFile, bytes);
    };
    // Uses the table's own password and salt, so these texts decipher properly and the load fails
    // on their content, not on the key.
    auto encrypt = [](std::string_view json) {
        return Vornex::Aes::Encrypt(json, Items::EncryptPassword(), Items::EncryptSalt());
    };
    // Most of the texts start with a valid row of id 1. A load that filled the table while it read
    // would have replaced the three rows before it met the error.
    const std::vector<std::vector<std::uint8_t>> damaged = {
        std::vector<std::uint8_t>(17, 1),                // not whole blocks
        encrypt(R"({"data":[{"id":1},{"id":2)"),         // deciphers, does not parse
        encrypt(R"({"rows":[]})"),                       // no "data" list
        encrypt(R"([1,2])"),                             // not an object
        encrypt(R"({"data":[{"id":1},{"id":"two"}]})"),  // a column that does not convert
        encrypt(R"({"data":[{"id":1},7]})"),             // a row that is no object
        // Values the writer could never save again.
        encrypt(R"({"data":[{"id":1},{"id":2,"rate":1e39}]})"),
        encrypt(R"({"data":[{"id":1},{"id":2,"rate":"NaN"}]})"),
        encrypt(R"({"data":[{"id":1},{"id":2,"rate":"-Infinity"}]})"),
        std::vector<std::uint8_t>(32, 0xA5),  // garbage of whole blocks
    };
    for (std::size_t i = 0; i < damaged.size(); ++i) {
        SCOPED_TRACE(i);
        // Filled anew in each round, so the check that three rows remain does not rest on the
        // round before.
        FillThree();
        write(damaged[i]);
        EXPECT_THROW(Items::LoadSync(true), Vornex::TableFileError);
        EXPECT_EQ(Items::Count(), 3);
        // The count alone could not tell the old rows from three new ones, so the last quantity is
        // checked as well.
        EXPECT_EQ(Items::FindByIndex(2)->Quantity(), 3);
    }
}

TEST_F(TableFiles, WhatFollowsTheObjectsClosingBraceIsIgnored) {
    auto json = std::string(R"({"data":[{"id":4,"quantity":2}]})") + "\n\0\0garbage}";
    ExIO::WriteAllBytes(Vornex::SaveLocationConstants::UserData(), kItemFile,
                        Vornex::Aes::Encrypt(json, Items::EncryptPassword(), Items::EncryptSalt()));
    FillThree();
    Items::LoadSync(true);
    // The three filled rows have given way to the single one in the file.
    ASSERT_EQ(Items::Count(), 1);
    EXPECT_EQ(Items::FindById(4)->Quantity(), 2);
}

// The rows as they were bound before rows came straight from the parse: every value built in
// the model first, then each row bound from its dictionary. The direct binding must give the
// same rows and the same errors for every text.
template <class Entity>
std::string ThroughTheModel(std::string_view text) {
    // Gives either the rows written out as JSON or the error as text, so one string comparison
    // covers both outcomes. The row number and wording are built by hand here and must match the
    // messages of the direct reader letter for letter.
    try {
        auto data = Vornex::TableFile::ParseRows(text, "t");
        std::vector<std::shared_ptr<Entity>> rows;
        for (std::size_t i = 0; i < data->size(); ++i) {
            auto dict = (*data)[i].AsDict();
            if (!dict) return "error: t: row " + std::to_string(i) + " is not an object";
            rows.push_back(std::make_shared<Entity>());
            try {
                // ReadStored reports only what went wrong in the row, so the handler adds the
                // source name and the row's index.
                rows.back()->ReadStored(*dict);
            } catch (const std::exception& e) {
                return "error: t: row " + std::to_string(i) + ": " + e.what();
            }
        }
        return Vornex::Serialization<Entity>::Write(rows, false);
    } catch (const Vornex::TableFileError& e) {
        return std::string("error: ") + e.what();
    }
}
// Takes the direct path and gives its rows or its error in the same form as ThroughTheModel. Only
// TableFileError is caught, so an exception of another type ends the test as a failure.
template <class Entity>
std::string Direct(std::string_view text,
                   Vornex::RowAllocation allocation = Vornex::RowAllocation::PerRow) {
    try {
        return Vornex::Serialization<Entity>::Write(
            Vornex::Serialization<Entity>::Read(text, "t", allocation), false);
    } catch (const Vornex::TableFileError& e) {
        return std::string("error: ") + e.what();
    }
}

TEST_F(TableFiles, RowsBoundStraightFromTheParseMatchTheValueModel) {
    const char* texts[] = {
        // every column kind, with the conversions the columns allow
        R"({"data":[{"id":1,"userId":"12","quantity":2.5,"level":true,"rate":"0.25",
            "itemType":7,"name":"\u5200\n","startDate":"2024-01-01 00:00:00","enable":"False",
            "opened":"2024-02-02 00:00:00","extra":[1,{"a":[2]}],"unknown":{"x":[[[]]]}},
           {"name":null,"rate":3,"quantity":-9223372036854775808}]})",
        R"({"data":[]})",
        R"({"data":[{}]})",
        // keys in another order from row to row, and a row with keys the others lack
        R"({"data":[{"id":1,"level":2},{"level":3,"id":2},{"name":"n","id":3,"level":4}]})",
        // a key twice: the last value counts, an error on an earlier one is no error
        R"({"data":[{"id":"x","id":5,"level":1,"level":2}]})",
        R"({"data":[{"id":5,"id":"x"}]})",
        // the list key twice at the root: the last one
        R"({"data":[{"id":1}],"data":[{"id":2}]})",
        // numbers the fast parser takes apart: beyond 64 bits signed, beyond 64 bits at all
        R"({"data":[{"id":1,"rate":10000000000000000000}]})",
        R"({"data":[{"id":1,"rate":123456789012345678901234567890}]})",
        R"({"data":[{"id":18446744073709551616}]})",
        // what follows the object, a byte-order mark, white space
        "{\"data\":[{\"id\":4}]}\n\n garbage",
        "\xEF\xBB\xBF{\"data\":[{\"id\":4}]}",
        " \n{ \"data\" : [ { \"id\" : 4 } ] } ",
        // errors
        R"({"data":[{"id":1},{"id":"two"}]})",
        R"({"data":[{"id":1},7]})",
        R"({"data":[{"id":1},{"rate":1e39}]})",
        R"({"data":[{"id":1},{"rate":"NaN"}]})",
        R"({"data":[{"itemType":4294967296}]})",
        R"({"data":[{"name":[1]}]})",
        R"({"data":[{"level":null}]})",
        R"({"data":{}})",
        R"({"rows":[]})",
        R"([1,2])",
        R"("data")",
        R"({"data":[{"id":1},{"id":2)",
        "{\"data\":[{\"name\":\"\xC3\x28\"}]}",
        "",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        auto expected = ThroughTheModel<UserItemEntity>(text);
        EXPECT_EQ(Direct<UserItemEntity>(text), expected);
        // Where the rows are allocated must make no difference to the rows or to the error text.
        EXPECT_EQ(Direct<UserItemEntity>(text, Vornex::RowAllocation::OneBlock), expected);
    }
    // A NUL after the value, as the cipher's padding leaves it.
    std::string padded = std::string(R"({"data":[{"id":1}]})") + std::string("\0\0{", 3);
    // The length 3 given for the tail keeps its two NULs and the brace, as a plain literal would
    // end at the first NUL. Parsing has to stop after the object and not trip over the brace.
    EXPECT_EQ(Direct<UserItemEntity>(padded), ThroughTheModel<UserItemEntity>(padded));
    // A literal is compared too, since both ways could go wrong alike. It shows the defaults of
    // absent columns: 0 for numbers, null for texts and dates, true for enable.
    EXPECT_EQ(Direct<UserItemEntity>(padded), R"({"data":[{"id":1,"userId":0,"quantity":0,)"
                                              R"("level":0,"rate":0,"itemType":0,"name":null,)"
                                              R"("startDate":null,"enable":true}]})");
    // A stored column whose reader takes only model values gets its container copied out.
    const char* tagged[] = {
        R"({"data":[{"id":1,"tags":[1,"2",3.0]},{"id":2,"tags":[]}]})",
        R"({"data":[{"id":1,"tags":{"a":1}}]})",
        R"({"data":[{"id":1,"tags":[1,[2]]}]})",
    };
    for (const char* text : tagged) {
        SCOPED_TRACE(text);
        EXPECT_EQ(Direct<TaggedEntity>(text), ThroughTheModel<TaggedEntity>(text));
    }
    // The text "2" and the number 3.0 are converted to integers on reading, so they are written as
    // 2 and 3.
    EXPECT_EQ(Direct<TaggedEntity>(tagged[0]),
              R"({"data":[{"id":1,"tags":[1,2,3]},{"id":2,"tags":[]}]})");
}

TEST_F(TableFiles, RowsReadAsOneBlockLieSideBySideAndOutliveTheirList) {
    auto rows = Vornex::Serialization<UserItemEntity>::Read(
        R"({"data":[{"id":1,"name":"a text too long for the string's own buffer"},{"id":2},)"
        R"({"id":3,"name":"c"}]})",
        "t", Vornex::RowAllocation::OneBlock);
    ASSERT_EQ(rows.size(), 3u);
    // Neighbouring addresses one row apart show that the three rows share one allocation.
    EXPECT_EQ(rows[1].get(), rows[0].get() + 1);
    EXPECT_EQ(rows[2].get(), rows[0].get() + 2);
    auto first = rows[0];
    auto last = rows[2];
    // After this only the first and last row have owners, and the middle one has none. The long
    // first name lies outside the string's own buffer, so reading it also touches memory that the
    // row owns.
    rows.clear();
    // The block goes with its last row only; the address sanitizer sees any early free.
    EXPECT_EQ(first->Name(), "a text too long for the string's own buffer");
    // The block must now live on through the last row alone, although that row does not stand at
    // its start.
    first.reset();
    EXPECT_EQ(last->Id(), 3);
    EXPECT_EQ(last->Name(), "c");
}

// One set of buffers read file after file, as a loader's thread reads them: each file gives
// its own text and rows (never what a larger one before it left in the buffer), and a missing
// or damaged file among them changes nothing for the next.
TEST_F(TableFiles, ReadBuffersKeptFromFileToFileGiveEachFileItsOwnRows) {
    auto folder = Vornex::SaveLocationConstants::UserData();
    // Builds rows with ids from 1 to count, one common quantity and names from "row 0" to "row
    // count-1". The quantity tells the files apart and the last name gives the row count, so
    // leftovers of another file would show.
    auto rowsJson = [](int count, int quantity) {
        std::string json = R"({"data":[)";
        for (int i = 0; i < count; ++i)
            json += (i ? "," : "") + std::string(R"({"id":)") + std::to_string(i + 1) +
                    R"(,"quantity":)" + std::to_string(quantity) + R"(,"name":"row )" +
                    std::to_string(i) + R"("})";
        return json + "]}";
    };
    auto write = [&](const std::string& name, std::string_view json) {
        ExIO::WriteAllBytes(folder, name, Vornex::Aes::Encrypt(json, Items::CipherKey()));
    };
    write("large", rowsJson(3000, 7));
    write("small", rowsJson(1, 9));
    ExIO::WriteAllBytes(folder, "damaged", std::vector<std::uint8_t>(17, 1));
    // Thirty-two NUL bytes encipher and decipher without trouble but hold no JSON, so this read
    // fails on the text, unlike that of a missing file, which gives an empty text and no error.
    write("padding", std::string(32, '\0'));

    struct Case {
        const char* file;
        std::size_t rows;       // 0: no text
        std::int64_t quantity;  // of the last row
        bool fails;
    };
    // "small" follows the large, the damaged and again the large file, while "large" follows the
    // failed read of "padding". Each good read thus comes after one that could have left something
    // behind.
    const Case cases[] = {
        {"large", 3000, 7, false}, {"small", 1, 9, false},   {"damaged", 0, 0, true},
        {"small", 1, 9, false},    {"missing", 0, 0, false}, {"padding", 0, 0, true},
        {"large", 3000, 7, false}, {"small", 1, 9, false},
    };
    // Declared outside the loop because reuse is what is tested: buffers made anew for each file
    // would have nothing to carry over.
    Vornex::TableReadBuffers buffers;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        if (c.fails) {
            EXPECT_THROW(buffers.ReadNamed(true, folder, c.file, Items::CipherKey(), "t"),
                         Vornex::TableFileError);
            continue;
        }
        auto text = buffers.ReadNamed(true, folder, c.file, Items::CipherKey(), "t");
        // The one-off reader starts without earlier contents, so its text is the measure for the
        // reused buffers.
        EXPECT_EQ(text,
                  Vornex::TableFile::ReadNamed(true, folder, c.file, Items::CipherKey(), "t"));
        if (c.rows == 0) {
            EXPECT_TRUE(text.empty());
            continue;
        }
        auto rows = buffers.Rows<UserItemEntity>(text, "t", Vornex::RowAllocation::OneBlock);
        ASSERT_EQ(rows.size(), c.rows);
        // The last row is the one to look at, since what remained of a longer text would follow
        // the end of a shorter one.
        EXPECT_EQ(rows.back()->Quantity(), c.quantity);
        EXPECT_EQ(rows.back()->Name(), "row " + std::to_string(c.rows - 1));
    }
    // A text of its own (not read into the buffers) is parsed as well, copied first.
    auto own = rowsJson(2, 4);
    EXPECT_EQ(buffers.Rows<UserItemEntity>(own, "t", Vornex::RowAllocation::PerRow).size(), 2u);
}

TEST_F(TableFiles, SerializationWrapsTheListItself) {
    FillThree();
    // The wrapper refers to the table's list and does not copy it, as the equal addresses show.
    // Rows made by FromJson are new objects with the same contents.
    Vornex::Serialization<UserItemEntity> wrapper(Items::EntityList());
    EXPECT_EQ(&wrapper.ToList(), &Items::EntityList());
    EXPECT_EQ(wrapper.ToJson(), Items::ToJson(false));
    EXPECT_EQ(wrapper.ToJson(true), Items::ToJson(true));

    auto read = Vornex::Serialization<UserItemEntity>::FromJson(wrapper.ToJson(), "a copy");
    ASSERT_EQ(read.ToList().size(), 3u);
    EXPECT_NE(read.ToList()[0], Items::FindByIndex(0));  // rows of its own
    EXPECT_EQ(read.ToJson(), Items::ToJson(false));
    EXPECT_THROW(Vornex::Serialization<UserItemEntity>::FromJson(R"({"data":[1]})", "bad"),
                 Vornex::TableFileError);
}

// Master files: enciphered, under the bare SHA-1 name without extension.
TEST_F(TableFiles, LoadFileSyncReadsAFileOfExactlyThatName) {
    auto folder = Vornex::SaveLocationConstants::AssetBundle();
    auto name = Items::FileBaseName();
    FillThree();
    Items::LoadFileSync(folder, name);  // no file: the rows stay
    EXPECT_EQ(Items::Count(), 3);

    // Replaces the table with the given list and writes it under exactly this folder and name,
    // adding no extension. The last argument chooses the enciphered form.
    Items::EditorOnlyInsertAndSaveSync(List(R"([{"id":8},{"id":8,"quantity":1}])"), folder, name,
                                       true);
    EXPECT_TRUE(ExIO::ExsistFile(ExIO::PathCombine(folder, name)));
    FillThree();
    Items::LoadFileSync(folder, name);
    ASSERT_EQ(Items::Count(), 2);  // two rows of one id are both kept, in file order
    // The first of the two rows is found, and it was given no quantity, so it has 0 and not 1.
    EXPECT_EQ(Items::FindById(8)->Quantity(), 0);

    // Twenty bytes are not a multiple of the 16-byte block, so the file is refused before there is
    // any text to parse.
    ExIO::WriteAllBytes(folder, name, std::vector<std::uint8_t>(20, 1));
    FillThree();
    EXPECT_THROW(Items::LoadFileSync(folder, name), Vornex::TableFileError);
    EXPECT_EQ(Items::Count(), 3);
}

TEST_F(TableFiles, NamesThatLeaveTheFolderAreRefused) {
    auto folder = Vornex::SaveLocationConstants::AssetBundle();
    FillThree();
    Items::SaveSync(true);  // a real file one folder up, in reach of "../"
    // Covers a path that climbs out of the folder, an absolute path, an empty name, the parent
    // folder and a name with a NUL inside. The explicit length keeps that NUL in the string, where
    // a C file call would see just "name".
    const std::string names[] = {
        std::string("../") +
            fs::path(Vornex::SaveLocationConstants::UserData()).filename().string() + "/" +
            kItemFile,
        ItemPath(),
        "",
        "..",
        std::string("name\0.bytes", 12),
    };
    for (auto& name : names) {
        SCOPED_TRACE(name);
        // The first two names lead to a real file that would load, so the exception shows that the
        // name itself is refused and not merely that nothing was found.
        EXPECT_THROW(Items::LoadFileSync(folder, name), std::invalid_argument);
        EXPECT_EQ(Items::Count(), 3);
    }
}

TEST_F(TableFiles, EveryFailingCallOfASaveIsReportedAndTheOldFileStays) {
    FillThree();
    Items::SaveSync(true);
    auto before = ItemFileBytes();
    Items::UpdateById(Dict(R"({"id":4})"));
    auto target = fs::path(ItemPath());
    // One undisturbed save gives the number of I/O calls to go through, and also the new file that
    // a late failure may leave behind.
    int calls = tarvik_test::CountIoCalls([] { Items::SaveSync(true); });
    auto after = ItemFileBytes();
    // Guards the loop below: if the hook counted no calls, the loop would run zero times and the
    // test would pass without checking anything.
    ASSERT_GE(calls, 9);
    for (int n = 1; n <= calls; ++n) {
        SCOPED_TRACE("failing I/O call " + std::to_string(n));
        // Puts the three-row file back before the hook is set, so each round starts from the same
        // bytes and this write does not count as a call.
        ExIO::WriteAllBytes(target.parent_path().string(), kItemFile, before);
        int seen = 0;
        {
            // Only call number n fails, with EIO, and the others go through. The scope ends before
            // the file is read back, so the checks are not hit by the hook.
            tarvik_test::FaultHookScope scope(
                [&](engine::SafeFile::Call) { return ++seen == n ? EIO : 0; });
            EXPECT_THROW(Items::SaveSync(true), fs::filesystem_error);
        }
        auto now = ItemFileBytes();
        // A failure before the replacement leaves the old file, and one after it may leave the new
        // one. What must not appear is a mixture or a cut file.
        EXPECT_TRUE(now == before || now == after);
        // The target must be the only file in the folder, so a failed save has to remove its
        // temporary one.
        EXPECT_EQ(ExIO::GetAllFiles(target.parent_path().string()),
                  std::vector<std::string>{target.string()});
    }
}

TEST_F(TableFiles, AnInterruptedSaveLeavesThePreviousFileLoadable) {
    FillThree();
    Items::SaveSync(true);
    auto previous = ItemFileBytes();

    Items::UpdateById(Dict(R"({"id":4})"));
    // The hook runs when the temporary file is written but the target is not yet replaced. Both
    // must be in one folder, because a rename replaces a file in one step only within a single
    // file system.
    Vornex::ExIO::SetReplaceHook([](const std::string& temp, const std::string& target) {
        EXPECT_TRUE(ExIO::ExsistFile(temp));
        EXPECT_EQ(fs::path(temp).parent_path(), fs::path(target).parent_path());
        throw std::runtime_error("killed between write and rename");
    });
    EXPECT_THROW(Items::SaveSync(true), std::runtime_error);
    // The hook is static, so leaving it set would make later saves throw as well.
    Vornex::ExIO::SetReplaceHook(nullptr);

    EXPECT_EQ(ItemFileBytes(), previous);
    EXPECT_EQ(ExIO::GetAllFiles(Vornex::SaveLocationConstants::UserData()).size(),
              1u);  // no temporary left
    Items::DeleteAll();
    Items::LoadSync(true);
    // Three rows and not four: the row added in memory before the failed save did not reach the
    // file.
    EXPECT_EQ(Items::Count(), 3);
}

TEST_F(TableFiles, JsonViewsOfTheTable) {
    FillThree();
    auto pretty = Items::ToJson(true);
    EXPECT_NE(pretty.find("\n"), std::string::npos);
    // The two layouts differ in white space only, so parsed they must be equal.
    EXPECT_EQ(engine::Json::Parse(pretty), engine::Json::Parse(Items::ToJson(false)));
    auto rows = Items::ToListObject();
    ASSERT_EQ(rows->size(), 3u);
    EXPECT_EQ((*rows)[1].AsDict()->At("quantity").AsInteger(), 2);
    // The hash is taken over the compact text. Hashing the indented form of the same rows would
    // give another value.
    EXPECT_EQ(Items::GetMD5Hash(), Vornex::Encrypt::MD5ToString(Items::ToJson(false)));
    // This call inserts the list into the table first, so it replaces the three rows. The count of
    // 1 below shows that effect, which its name does not suggest.
    auto hash = Items::EditorOnlyGetHashCode(List(R"([{"id":5}])"));
    EXPECT_EQ(hash, Vornex::Encrypt::MD5ToString(Items::ToJson(false)));
    EXPECT_EQ(Items::Count(), 1);

    auto folder = runtime.DataPath().string() + "/editor";
    Items::EditorOnlyInsertAndSaveSync(List(R"([{"id":6},{"id":7}])"), folder, "items", true);
    auto bytes = ExIO::ReadAllBytes(folder, "items");
    auto text = Vornex::Aes::DecryptToString(bytes, Items::EncryptPassword(), Items::EncryptSalt());
    // Deciphering keeps the zero padding, so the text is cut at the first NUL. If the JSON fills
    // its last block there is none, find gives npos and substr takes the whole text.
    EXPECT_EQ(text.substr(0, text.find('\0')), Items::ToJson(false));
}

TEST_F(TableFiles, ATableWithoutASaveLocationRefusesToSave) {
    // A local repository without a SaveLocation override. Both calls throw std::logic_error, so
    // this is reported as an error in the program and not as a missing or damaged file.
    struct TempRepository : Vornex::RepositoryBase<TextEntity, TempRepository> {};
    EXPECT_THROW(TempRepository::SaveSync(true), std::logic_error);
    EXPECT_THROW(TempRepository::LoadSync(true), std::logic_error);
}

}  // namespace
}  // namespace data_test
