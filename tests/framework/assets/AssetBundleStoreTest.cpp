/*
 * Exercises the bundle store with real files: each case writes bundles to disk, asks for text
 * assets by name and category, then checks what came back and, where it matters, which bundles are
 * open, what was logged and which version records remain. The store is reached through static
 * calls, so the fixture clears the cache before each case. Bundles are filed under the MD5 of
 * their asset's name, and the helpers that write and read both start from that plain name.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/TextAsset.h"
#include "framework/assets/AssetBundleManifestUtility.h"
#include "framework/assets/AssetBundleRepository.h"
#include "framework/assets/LocalAssetVersionRepository.h"
#include "framework/crypto/Encrypt.h"
#include "framework/data/CacheManager.h"
#include "framework/data/PathManager.h"
#include "framework/data/SaveLocationConstants.h"
#include "tests/support/TestRuntime.h"

namespace {

namespace fs = std::filesystem;
using Store = Vornex::AssetBundleRepository;
using engine::TextAsset;

class AssetBundleStore : public ::testing::Test {
protected:
    AssetBundleStore() {
        Vornex::CacheManager::ClearCache();
        Vornex::PathManager::Initialize();
        fs::create_directories(Folder());
    }
    static fs::path Folder() { return Vornex::SaveLocationConstants::AssetBundle(); }
    // Writes the bundle of one text asset under the MD5 of the asset name; its name.
    static std::string WriteBundle(const std::string& assetName, const std::string& text) {
        std::string name = Vornex::Encrypt::MD5ToString(assetName);
        engine::AssetBundleWriter writer(name);
        writer.AddText(assetName, ".txt", text);
        writer.Write((Folder() / name).string());
        return name;
    }
    // A missing asset becomes a marker string, so a miss can be compared like any other text and
    // stays distinct from an asset whose text is empty.
    static std::string TextOf(const std::string& asset, const std::string& category) {
        auto found = Store::GetAssetWithMD5<TextAsset>(asset, category);
        return found ? found->Text() : "<null>";
    }
    // Members are built before the constructor body runs, so the runtime and the log capture are
    // already in place when the cache is cleared.
    tarvik_test::TestRuntime rt;
    tarvik_test::LogCapture log;
};

TEST_F(AssetBundleStore, AMissingBundleIsRetriedUntilItsFileArrives) {
    EXPECT_EQ(TextOf("icon", "Home"), "<null>");
    // The failed request has already made the bundle's row, though nothing is open. The retry
    // below uses that same row, so the count stays 1.
    ASSERT_EQ(Store::FindAll().size(), 1u);
    EXPECT_FALSE(Store::ExsistAssetBundle(Store::BundleNameOf("icon")));
    WriteBundle("icon", "picture");
    EXPECT_EQ(TextOf("icon", "Home"), "picture");
    EXPECT_EQ(Store::FindAll().size(), 1u);
    // An asset the open bundle lacks is null; the bundle stays open.
    EXPECT_EQ(Store::GetAsset<TextAsset>("other", Store::BundleNameOf("icon"), "Home"), nullptr);
    EXPECT_TRUE(Store::ExsistAssetBundle(Store::BundleNameOf("icon")));
}

TEST_F(AssetBundleStore, TheCategoryOfTheFirstRequestDecidesTheUnload) {
    std::string name = WriteBundle("shared", "x");
    ASSERT_EQ(TextOf("shared", "Home"), "x");
    ASSERT_EQ(TextOf("shared", "Battle"), "x");
    // The row took Home from the first request, so unloading Battle leaves the bundle open
    // although Battle was the last to ask for it.
    Store::UnloadAllByCategoryAssetBundle("Battle", true);
    EXPECT_TRUE(Store::ExsistAssetBundle(name));
    Store::UnloadAllByCategoryAssetBundle("Home", true);
    EXPECT_FALSE(Store::ExsistAssetBundle(name));
    EXPECT_EQ(Store::GetAssetBundleEntity(name)->Category(), "Home");
    // The row stays; the next request opens the file again.
    EXPECT_EQ(TextOf("shared", "Battle"), "x");
    EXPECT_TRUE(Store::ExsistAssetBundle(name));
    Store::UnloadAllByCategoryAssetBundle("nothing", true);  // no rows: nothing happens
    EXPECT_EQ(Store::FindAll().size(), 1u);
}

TEST_F(AssetBundleStore, MD5NamesAndPlainNamesReachTheSameRow) {
    std::string name = WriteBundle("face", "smile");
    auto viaMd5 = Store::GetAssetWithMD5<TextAsset>("face", "");
    // This call takes the bundle name already hashed, while the one above hashes it itself. Equal
    // pointers show that both got the same asset object, not two copies.
    auto viaName = Store::GetAsset<TextAsset>("face", name, "");
    ASSERT_NE(viaMd5, nullptr);
    EXPECT_EQ(viaMd5, viaName);
    EXPECT_EQ(Store::FindAll().size(), 1u);
    EXPECT_EQ(name.size(), 32u);
    // With false the bundle closes but assets already handed out stay usable.
    Store::UnloadAssetBundleWithMD5("face", false);
    EXPECT_FALSE(Store::ExsistAssetBundle(name));
    EXPECT_EQ(viaMd5->Text(), "smile");  // kept by its holder
    Store::UnloadAllAssetBundle(true);
}

TEST_F(AssetBundleStore, ADamagedBundleGivesNullOneLogLineAndLosesItsRecord) {
    std::string name = WriteBundle("broken", "x");
    {
        // Opening for both reading and writing keeps the contents; writing alone would truncate
        // the file. Only the last byte changes, so the size stays right.
        std::fstream file(Folder() / name, std::ios::in | std::ios::out | std::ios::binary);
        file.seekp(-1, std::ios::end);
        file.put('!');
    }
    Vornex::LocalAssetVersionRepository::SetValue(name, 1, 1);
    Vornex::LocalAssetVersionRepository::SetValue("kept", 1, 1);
    EXPECT_EQ(TextOf("broken", ""), "<null>");
    EXPECT_EQ(TextOf("broken", ""), "<null>");
    // Two failed requests share one error line. The failure also drops the version record of this
    // bundle and no other.
    EXPECT_EQ(log.Errors().size(), 1u);
    EXPECT_EQ(Vornex::LocalAssetVersionRepository::FindByAssetFileName(name), nullptr);
    EXPECT_NE(Vornex::LocalAssetVersionRepository::FindByAssetFileName("kept"), nullptr);
    // The next update's copy opens.
    WriteBundle("broken", "mended");
    EXPECT_EQ(TextOf("broken", ""), "mended");
}

TEST_F(AssetBundleStore, NamesThatAreNoPlainFileNamesOpenNothing) {
    // This bundle is intact and lies one level above the store's folder, so null for "../outside"
    // means the name was refused, not that the file was absent.
    fs::path outside = Folder().parent_path() / "outside";
    engine::AssetBundleWriter writer("outside");
    writer.AddText("a", ".txt", "secret");
    writer.Write(outside.string());
    for (const char* name : {"../outside", "..", "", "a/b"})
        EXPECT_EQ(Store::GetAsset<TextAsset>("a", name, ""), nullptr) << name;
}

TEST_F(AssetBundleStore, TheManifestHashIsTheRestOfTheFirstHashLine) {
    fs::path manifest = Folder() / "bundle.manifest";
    std::ofstream(manifest) << "ManifestFileVersion: 0\nHashes:\n  Hash: 0123abcd \nHash: later\n";
    // "Hashes:" must not be taken for the hash line, the trailing space is kept, and the second
    // hash line is ignored.
    EXPECT_EQ(Vornex::AssetBundleManifestUtility::GetAssetFileHash(manifest.string()), "0123abcd ");
    EXPECT_EQ(Vornex::AssetBundleManifestUtility::GetAssetFileHash((Folder() / "none").string()),
              "");
}

}  // namespace
