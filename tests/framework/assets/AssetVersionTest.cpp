/*
 * Checks how a list of asset versions is read and compared with the versions the device holds.
 * Most cases build the list as JSON, encipher it with EncryptList and pass it to
 * DecryptAddRepository, then ask AssetVersionRepository which rows need downloading.
 * LocalAssetVersionRepository supplies the device's side of that comparison. Both are static
 * tables, so the fixture clears the cache before each case.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/assets/AssetFileName.h"
#include "framework/assets/AssetVersionRepository.h"
#include "framework/assets/LocalAssetVersionRepository.h"
#include "framework/data/CacheManager.h"
#include "framework/data/PathManager.h"
#include "tests/support/TestRuntime.h"

namespace {

using Vornex::AssetVersionRepository;
using Vornex::LocalAssetVersionRepository;

struct Row {
    std::string name;
    int major;
    int revision;
    bool firstTime = false;
};

// Names are pasted in unescaped, so they must hold no quotes or backslashes; the case that needs
// such names writes its JSON by hand. The unknownKey in each row shows that the reader passes over
// keys it does not know.
std::string RowsJson(const std::vector<Row>& rows) {
    std::string json = "{\"data\":[";
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (i) json += ",";
        json += "{\"name\":\"" + rows[i].name +
                "\",\"majorVersion\":" + std::to_string(rows[i].major) +
                ",\"revision\":" + std::to_string(rows[i].revision) +
                ",\"isFirstTime\":" + (rows[i].firstTime ? "true" : "false") +
                ",\"folderName\":\"Bundles\",\"size\":10,\"unknownKey\":1}";
    }
    return json + "]}";
}

class AssetVersion : public ::testing::Test {
protected:
    AssetVersion() {
        Vornex::CacheManager::ClearCache();
        Vornex::PathManager::Initialize();
    }
    static void Serve(const std::vector<Row>& rows) {
        AssetVersionRepository::DecryptAddRepository(
            AssetVersionRepository::EncryptList(RowsJson(rows)));
    }
    static std::vector<std::string> Names(const AssetVersionRepository::RowList& rows) {
        std::vector<std::string> out;
        for (auto& r : rows) out.push_back(r->Name());
        return out;
    }
    tarvik_test::TestRuntime rt;
    tarvik_test::LogCapture log;
};

TEST_F(AssetVersion, TheDifferenceFollowsTheVersionRule) {
    struct Case {
        const char* what;
        int deviceMajor, deviceRevision, serverMajor, serverRevision;
        bool downloaded;
    };
    // The major version decides first and the revision counts only between equal majors: server
    // 2.0 replaces device 1.9, but server 1.9 does not replace device 2.0.
    const Case cases[] = {
        {"device newer major, older revision", 2, 0, 1, 9, false},
        {"same version", 1, 3, 1, 3, false},
        {"server revision higher", 1, 3, 1, 4, true},
        {"server major higher", 1, 9, 2, 0, true},
        {"device revision higher", 1, 5, 1, 4, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        LocalAssetVersionRepository::DeleteAll();
        LocalAssetVersionRepository::SetValue("held", c.deviceMajor, c.deviceRevision);
        // A served list replaces the one before it, so this row alone is compared.
        Serve({{"held", c.serverMajor, c.serverRevision}});
        EXPECT_EQ(AssetVersionRepository::FindAllDownloadList().size(), c.downloaded ? 1u : 0u);
    }
}

TEST_F(AssetVersion, AnEmptyDeviceGetsEveryRowInOrderAndTheFirstTimeSubset) {
    Serve({{"b", 1, 1, true}, {"a", 1, 1, false}, {"c", 1, 1, true}});
    // The order is the list's own, not alphabetical: b stays ahead of a.
    EXPECT_EQ(Names(AssetVersionRepository::FindAllDownloadList()),
              (std::vector<std::string>{"b", "a", "c"}));
    EXPECT_EQ(Names(AssetVersionRepository::GetFirstTimeDownloadList()),
              (std::vector<std::string>{"b", "c"}));
    // A first-time file the device holds is not in the subset.
    LocalAssetVersionRepository::SetValue("b", 1, 1);
    EXPECT_EQ(Names(AssetVersionRepository::GetFirstTimeDownloadList()),
              (std::vector<std::string>{"c"}));
}

TEST_F(AssetVersion, NamesWithExtensionsMatchTheDeviceNameAndDuplicatesCountOnce) {
    LocalAssetVersionRepository::SetValue("list", 1, 1);
    LocalAssetVersionRepository::SetValue("gone", 1, 1);  // not listed: stays, plays no part
    // "list.bytes" is compared as "list", which the device holds at the same version, so it is not
    // downloaded. "dup" is listed twice but must come out once.
    Serve({{"list.bytes", 1, 1}, {"dup", 1, 1}, {"dup", 1, 2}});
    EXPECT_EQ(Names(AssetVersionRepository::FindAllDownloadList()),
              (std::vector<std::string>{"dup"}));
    // The two are "list" and "gone": working out the difference neither adds nor removes device
    // records.
    EXPECT_EQ(LocalAssetVersionRepository::Count(), 2);
    // The lookup drops both folder and extension, so this path finds the record saved as "list".
    EXPECT_NE(LocalAssetVersionRepository::FindByAssetFileName("dir/list.bytes"), nullptr);
}

TEST_F(AssetVersion, SetValueUpsertsByName) {
    LocalAssetVersionRepository::SetValue("a", 1, 1);
    LocalAssetVersionRepository::SetValue("a", 3, 7);
    ASSERT_EQ(LocalAssetVersionRepository::Count(), 1);
    EXPECT_EQ(LocalAssetVersionRepository::FindByAssetFileName("a")->MajorVersion(), 3);
    EXPECT_EQ(LocalAssetVersionRepository::FindByAssetFileName("a")->Revision(), 7);
    // Saved and read back through its enciphered file.
    LocalAssetVersionRepository::SaveSync(true);
    // Emptying the table between save and load makes sure the revision read below comes from the
    // file and not from memory.
    LocalAssetVersionRepository::DeleteAll();
    LocalAssetVersionRepository::LoadSync(true);
    EXPECT_EQ(LocalAssetVersionRepository::FindByAssetFileName("a")->Revision(), 7);
}

TEST_F(AssetVersion, AListThatDoesNotReadLeavesTheRows) {
    Serve({{"a", 1, 1}, {"b", 1, 1}});
    auto garbage = [](std::string text) { return Vornex::ByteArray(text.begin(), text.end()); };
    // The last two are enciphered properly and fail only later: one breaks off inside its JSON,
    // the other is complete JSON but an array where an object with a data key is needed.
    const std::vector<Vornex::ByteArray> bad = {
        {},
        garbage("not whole blocks"),
        garbage(std::string(32, 'x')),  // whole blocks, deciphers to noise
        AssetVersionRepository::EncryptList("{\"data\": [ {\"name\": "),
        AssetVersionRepository::EncryptList("[1, 2]"),
    };
    for (const auto& contents : bad) {
        EXPECT_THROW(AssetVersionRepository::DecryptAddRepository(contents),
                     Vornex::AssetVersionListError);
        // Checked after every throw: a list has to be read successfully before the old rows give
        // way, or a bad one would leave the table empty or half filled.
        EXPECT_EQ(AssetVersionRepository::Count(), 2);
    }
    // A list with no rows empties the table.
    Serve({});
    EXPECT_EQ(AssetVersionRepository::Count(), 0);
}

TEST_F(AssetVersion, RowsThatNameNoPlainFileAreLeftOutAndLogged) {
    AssetVersionRepository::DecryptAddRepository(AssetVersionRepository::EncryptList(
        R"({"data":[{"name":"ok"},{"name":"../up"},{"name":"a/b"},{"name":"a\\b"},{"name":""},)"
        R"({"name":"x\u0001"},{"name":"f","folderName":"a/../../b"},{"name":"g","folderName":"a/b"}]})"));
    std::vector<std::string> names;
    for (auto& r : AssetVersionRepository::FindAll()) names.push_back(r->Name());
    // A row with nothing but a name is accepted. Slashes are allowed in a folder but not in a
    // name, and a folder with ".." in it is refused.
    EXPECT_EQ(names, (std::vector<std::string>{"ok", "g"}));
    // Eight rows less the two kept, with one warning for each row left out.
    EXPECT_EQ(log.Warnings().size(), 6u);
}

TEST(AssetFileNameRules, FoldersAreEscapedSegmentBySegment) {
    // The slash stays as the separator while the space and the hash sign are escaped. Below, the
    // cut-off "%2" is kept as it stands, and only the last extension is removed along with the
    // folders.
    EXPECT_EQ(Vornex::AssetFileName::EscapeFolder("a b/c#d"), "a%20b/c%23d");
    EXPECT_EQ(Vornex::AssetFileName::Unescape("a%20b%2"), "a b%2");
    EXPECT_EQ(Vornex::AssetFileName::WithoutExtension("x/y/name.tar.gz"), "name.tar");
}

TEST_F(AssetVersion, TheListsNameAndKeyDeriveFromTheClassNames) {
    // A SHA-1 digest is 20 bytes, which makes 40 hex characters. The class name is its input, so
    // changing that string changes both file names.
    EXPECT_EQ(AssetVersionRepository::GetLoadFileName().size(), 40u);
    EXPECT_EQ(AssetVersionRepository::GetSaveFileName(),
              AssetVersionRepository::GetLoadFileName() + ".bytes");
    EXPECT_EQ(AssetVersionRepository::GetLoadFileName(),
              Vornex::Encrypt::SHA1Key("AssetVersionRepository"));
}

}  // namespace
