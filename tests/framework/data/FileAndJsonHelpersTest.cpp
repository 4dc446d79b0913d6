/*
 * Runs the file and path helpers on real files in the data folder of a runtime, and the JSON
 * helpers on values parsed in memory. The file tests build the tree they need under that folder
 * and then look at what is left of it. The helpers share a pattern: something absent gives an
 * empty result, a value of the wrong kind gives null or the passed fallback, and an invalid file
 * name or broken text throws.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "framework/ext/ExIO.h"
#include "framework/ext/ExJson.h"
#include "framework/ext/ExObject.h"
#include "tests/support/TestRuntime.h"

namespace {

using engine::JsonValue;
using Vornex::ExIO;
using Vornex::ExJson;
using Vornex::ExObject;
namespace fs = std::filesystem;

// GoogleTest makes a new fixture, and so a new runtime, for each test. Some tests count all files
// below Root(), so they rely on it being empty at the start.
class FileHelpers : public ::testing::Test {
protected:
    std::string Root() const { return runtime.DataPath().string(); }
    tarvik_test::TestRuntime runtime;
};

TEST_F(FileHelpers, ReadsOfMissingFilesAreEmptyAndCreateNothing) {
    EXPECT_TRUE(ExIO::ReadAllBytes(Root() + "/none", "file").empty());
    EXPECT_EQ(ExIO::ReadAllText(Root() + "/none", "file"), "");
    // A read may not create the folder as a side effect, although a write to the same kind of path
    // does.
    EXPECT_FALSE(fs::exists(Root() + "/none"));
    EXPECT_TRUE(ExIO::GetAllFiles(Root() + "/none").empty());
}

TEST_F(FileHelpers, WritesCreateFoldersAndReplaceFiles) {
    auto folder = Root() + "/a/b/c";
    ExIO::WriteAllText(folder, "t.txt", "日本");
    // The text comes back without the byte-order mark that the file starts with.
    EXPECT_EQ(ExIO::ReadAllText(folder, "t.txt"), "日本");
    EXPECT_EQ(fs::file_size(folder + "/t.txt"), 3u + 6u);  // with the byte-order mark
    // Two bytes replace a file of nine; the read must not return a rest of the old content.
    ExIO::WriteAllBytes(folder, "t.txt", {1, 2});
    EXPECT_EQ(ExIO::ReadAllBytes(folder, "t.txt"), (std::vector<std::uint8_t>{1, 2}));
    // The search goes into subfolders: the one file lies three levels below the root.
    EXPECT_EQ(ExIO::GetAllFiles(Root()).size(), 1u);
}

TEST_F(FileHelpers, PathCombine) {
    EXPECT_EQ(ExIO::PathCombine(Root(), "0123456789"), Root() + "/0123456789");
    EXPECT_EQ(ExIO::PathCombine("a/", "b"), "a/b");
    // A part that starts at the root discards what came before it, while an empty part, as in the
    // next line, is skipped without a second slash.
    EXPECT_EQ(ExIO::PathCombine("a", "/rooted", "c"), "/rooted/c");
    EXPECT_EQ(ExIO::PathCombine("a", "", "c"), "a/c");
    // A null at the front is skipped, but after a real part it throws, and an empty list gives
    // null instead of an empty path.
    EXPECT_EQ(ExIO::PathCombine({std::nullopt, "b"}), "b");
    EXPECT_EQ(ExIO::PathCombine(std::vector<std::optional<std::string>>{}), std::nullopt);
    EXPECT_THROW(ExIO::PathCombine({"a", std::nullopt}), std::invalid_argument);
}

TEST_F(FileHelpers, DeleteAllFilesAndDirectories) {
    fs::create_directories(Root() + "/t/x/y");
    fs::create_directories(Root() + "/t/z");
    // At this point the tree holds folders alone, and the call leaves them. One file under x/y is
    // enough for the second call to clear everything below t, the empty z included, while t itself
    // stays.
    ExIO::DeleteAllFilesAndDirectories(Root() + "/t");
    EXPECT_TRUE(fs::exists(Root() + "/t/x/y"));  // no file: nothing goes
    ExIO::WriteAllText(Root() + "/t/x/y", "f", "1");
    ExIO::DeleteAllFilesAndDirectories(Root() + "/t");
    EXPECT_TRUE(fs::exists(Root() + "/t"));
    EXPECT_TRUE(fs::is_empty(Root() + "/t"));
    fs::create_directories(Root() + "/full");
    ExIO::WriteAllText(Root() + "/full", "f", "1");
    // This one removes no content: a folder that still holds a file is refused with an exception.
    EXPECT_THROW(ExIO::SafeDeleteDirectory(Root() + "/full"), fs::filesystem_error);
}

TEST_F(FileHelpers, NamesGivenWithAFolderStayInIt) {
    auto d = Root() + "/r";
    ExIO::WriteAllText(d, "a.txt", "a");
    // None of these is a single plain name: they climb up, start at the root, contain a folder,
    // are empty or contain a NUL. The last is built with a length of 6, since a bare literal would
    // end after the x.
    const std::string escapes[] = {"../x.txt", "/tmp/abs.txt",           "sub/x.txt", "..",
                                   "",         std::string("x\0.txt", 6)};
    for (auto& name : escapes) {
        SCOPED_TRACE(name);
        EXPECT_THROW(ExIO::Rename(d + "/a.txt", name), std::invalid_argument);
        EXPECT_THROW(ExIO::Copy(d + "/a.txt", name), std::invalid_argument);
        EXPECT_THROW(ExIO::WriteAllText(d, name, "x"), std::invalid_argument);
        EXPECT_THROW(ExIO::ReadAllBytes(d, name), std::invalid_argument);
    }
    // After all the refused calls the one file is still alone, so the names are checked before
    // anything is written.
    EXPECT_EQ(ExIO::GetAllFiles(Root()), std::vector<std::string>{d + "/a.txt"});
    EXPECT_TRUE(ExIO::IsPlainFileName("a.txt"));
    EXPECT_FALSE(ExIO::IsPlainFileName("../a.txt"));
}

TEST_F(FileHelpers, RenameCopyMoveAndFilteredDelete) {
    auto d = Root() + "/r";
    ExIO::WriteAllText(d, "a.txt", "a");
    ExIO::WriteAllText(d, "b.txt", "b");
    ExIO::Rename(d + "/a.txt", "b.txt");  // taken: nothing happens
    EXPECT_EQ(ExIO::ReadAllText(d, "b.txt"), "b");
    ExIO::Copy(d + "/a.txt", "c.txt");
    ExIO::Rename(d + "/a.txt", "d.txt");
    EXPECT_FALSE(ExIO::ExsistFile(d + "/a.txt"));
    EXPECT_EQ(ExIO::ReadAllText(d, "d.txt"), "a");
    // The target folder sub does not exist yet; the move creates it.
    ExIO::MoveTo(d + "/d.txt", d + "/sub/e.txt");
    EXPECT_EQ(ExIO::ReadAllText(d + "/sub", "e.txt"), "a");
    // Directly in the folder the filter takes c.txt and spares b.txt. The file in sub is gone
    // afterwards too, although "c." does not occur in its name, so subfolders are not protected by
    // the filter.
    ExIO::DeleteAllFilesBy(d, "c.");
    EXPECT_FALSE(ExIO::ExsistFile(d + "/c.txt"));
    EXPECT_TRUE(ExIO::ExsistFile(d + "/b.txt"));
    EXPECT_FALSE(ExIO::ExsistFile(d + "/sub/e.txt"));
}

TEST(JsonHelpers, ListsAndDictionariesByKey) {
    auto reply = ExJson::Deserialize(
        R"({"userItem":[{"id":1}],"nullItem":null,"objItem":{},"deleted":{"x":[]}})");
    EXPECT_EQ(ExObject::ObjectToListByDictinary(reply, "userItem")->size(), 1u);
    // An absent key gives an empty list, whereas a null or an object under the key gives a null
    // pointer. Callers can thus tell "not sent" from "not a list", but must test the pointer
    // before using it.
    auto missing = ExObject::ObjectToListByDictinary(reply, "userCharacter");
    ASSERT_TRUE(missing);
    EXPECT_TRUE(missing->empty());
    EXPECT_FALSE(ExObject::ObjectToListByDictinary(reply, "nullItem"));
    EXPECT_FALSE(ExObject::ObjectToListByDictinary(reply, "objItem"));
    // Dictionaries follow the same rule: absent gives empty, and a list under the key gives null.
    EXPECT_TRUE(ExObject::ObjectToDictionaryByKey(reply, "absent")->empty());
    EXPECT_FALSE(ExObject::ObjectToDictionaryByKey(reply, "userItem"));
    EXPECT_TRUE(ExObject::ObjectToDictionaryByKey(reply, "deleted")->Contains("x"));
    auto typed = ExObject::ObjectToListByDictinary<engine::JsonDictPtr>(reply, "userItem");
    ASSERT_TRUE(typed);
    EXPECT_EQ((*typed)[0]->At("id").AsInteger(), 1);

    // Text of the wrong kind at the top level gives null. With a key as second argument the list
    // is taken from below that key.
    EXPECT_FALSE(ExJson::DeserializeToList(R"({"a":1})"));
    EXPECT_FALSE(ExJson::DeserializeToDictionary("[1]"));
    EXPECT_EQ(ExJson::DeserializeToList(R"({"a":[1,2]})", "a")->size(), 2u);
    // No text at all counts as JSON null, while text that breaks off is an error.
    EXPECT_TRUE(ExJson::Deserialize(std::optional<std::string>()).IsNull());
    EXPECT_THROW(ExJson::Deserialize("{"), engine::JsonParseError);
    // Key order, nulls and empty containers must survive the round trip.
    EXPECT_EQ(ExJson::Serialize(reply),
              R"({"userItem":[{"id":1}],"nullItem":null,"objItem":{},"deleted":{"x":[]}})");
}

TEST(JsonHelpers, NumbersFromAnyValue) {
    EXPECT_EQ(ExObject::ToInt(JsonValue(5), -1), 5);
    EXPECT_EQ(ExObject::ToInt(JsonValue("7"), -1), 7);
    EXPECT_EQ(ExObject::ToInt(JsonValue(12.0), -1), 12);
    // A fraction gives the fallback and is not rounded, although 12.0 passes because it is whole.
    // Null and 2 to the power of 40, too large for 32 bits, fall back as well.
    EXPECT_EQ(ExObject::ToInt(JsonValue(7.5), -1), -1);
    EXPECT_EQ(ExObject::ToInt(JsonValue(), -1), -1);
    EXPECT_EQ(ExObject::ToInt(JsonValue(int64_t{1} << 40), -1), -1);
    // The largest 64-bit value has to be read as an integer; on the way through a double it would
    // lose its last digits.
    EXPECT_EQ(ExObject::ToLong(JsonValue("9223372036854775807"), 0), INT64_MAX);
    EXPECT_FLOAT_EQ(ExObject::ToFloat(JsonValue("2.5"), 0), 2.5f);
    EXPECT_DOUBLE_EQ(ExObject::ToDouble(JsonValue(true), 3), 3);  // "True" is no number
}

}  // namespace
