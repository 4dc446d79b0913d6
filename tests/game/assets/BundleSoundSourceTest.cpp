/*
 * Packs a real sound file into a bundle in the asset folder and checks that the sound source loads
 * it by its plain name, answers null for a name without a bundle, and lets go of the bundle when
 * its category is unloaded.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/assets/AssetBundle.h"
#include "engine/audio/AudioClip.h"
#include "framework/assets/AssetBundleRepository.h"
#include "framework/crypto/Encrypt.h"
#include "framework/data/CacheManager.h"
#include "framework/data/PathManager.h"
#include "framework/data/SaveLocationConstants.h"
#include "game/assets/BundleSoundSource.h"
#include "tests/support/TestRuntime.h"

namespace {

namespace fs = std::filesystem;

TEST(BundleSoundSource, LoadsAClipFromTheStoreAndUnloadsItsCategory) {
    tarvik_test::TestRuntime rt;
    Vornex::CacheManager::ClearCache();
    Vornex::PathManager::Initialize();
    std::ifstream in(std::string(TARVIK_CLIENT_ASSETS) + "/Sound/se_close_001.wav",
                     std::ios::binary);
    std::vector<std::uint8_t> wav{std::istreambuf_iterator<char>(in), {}};
    // A stream that failed to open reads as empty without an error, so a wrong path is caught
    // here.
    ASSERT_FALSE(wav.empty());
    // The bundle file is named by the MD5 of the asset name, while the asset inside keeps the
    // plain name.
    std::string name = Vornex::Encrypt::MD5ToString("se_download_001");
    engine::AssetBundleWriter writer(name);
    writer.Add("se_download_001", ".wav", wav);
    writer.Write((fs::path(Vornex::SaveLocationConstants::AssetBundle()) / name).string());

    Tarvik::BundleSoundSource source;
    auto clip = source.GetAssetWithMD5("se_download_001", "SE");
    ASSERT_NE(clip, nullptr);
    EXPECT_GT(clip->Length(), 0);
    EXPECT_EQ(source.GetAssetWithMD5("se_absent", "SE"), nullptr);
    EXPECT_TRUE(Vornex::AssetBundleRepository::ExsistAssetBundle(name));
    source.UnloadAllByCategoryAssetBundle("SE", true);
    EXPECT_FALSE(Vornex::AssetBundleRepository::ExsistAssetBundle(name));
}

}  // namespace
