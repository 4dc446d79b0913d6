/*
 * Checks that asset bundles survive a round trip through writer and loader, and that damaged ones
 * are refused with a reason. The fixture writes a small bundle to disk before each test; some
 * tests load it, others build bundles in memory and alter their bytes. A bundle is a fixed header,
 * a JSON manifest and then the blobs, with a SHA-256 digest in the header over everything after
 * it. Tests that aim at the manifest checks must therefore recompute the digest after editing, or
 * the load would fail earlier for that reason.
 */
#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/JsonAsset.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Ref.h"
#include "engine/json/Json.h"
#include "engine/render/Texture2D.h"
#include "tests/support/FaultInjection.h"
#include "tests/support/TestRuntime.h"

using namespace engine;

namespace {

// Stream buffer iterators copy the raw bytes without skipping whitespace. A file that cannot be
// opened yields an empty vector and no error.
std::vector<std::uint8_t> ReadFile(const std::string& p) {
    std::ifstream in(p, std::ios::binary);
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
}

class AssetBundleTest : public ::testing::Test {
protected:
    // Covers a multi-byte UTF-8 character, JSON, an image and a zero-length entry. rt is a member,
    // so it is constructed before its data path is needed here.
    void SetUp() override {
        AssetBundleWriter w("icons");
        w.AddText("greeting", ".txt", "hello \xE3\x81\x82");
        w.AddText("config", ".json", R"({"b": 1, "a": [true, null]})");
        w.Add("red", ".png", ReadFile(TARVIK_TEST_ASSETS "/engine/Pictures/red.png"));
        w.Add("empty", ".bytes", {});
        path = (rt.DataPath() / "bundles" / "icons").string();
        w.Write(path);
    }
    tarvik_test::TestRuntime rt;
    std::string path;
};

TEST_F(AssetBundleTest, RoundTripThroughTheWriter) {
    auto bundle = AssetBundle::LoadFromFile(path);
    ASSERT_NE(bundle, nullptr);
    EXPECT_EQ(bundle->Name(), "icons");
    // Names come back in the order they were added, not sorted.
    EXPECT_EQ(bundle->GetAllAssetNames(),
              (std::vector<std::string>{"greeting", "config", "red", "empty"}));
    EXPECT_EQ(bundle->LoadAsset<TextAsset>("greeting")->Text(), "hello \xE3\x81\x82");
    auto json = bundle->LoadAsset<JsonAsset>("config");
    ASSERT_NE(json, nullptr);
    // Writing the value back drops the whitespace but keeps the key order of the source, b before
    // a.
    EXPECT_EQ(Json::Write(json->Value()), R"({"b":1,"a":[true,null]})");
    auto tex = bundle->LoadAsset<Texture2D>("red");
    ASSERT_NE(tex, nullptr);
    EXPECT_EQ(tex->Width(), 3);
    EXPECT_EQ(tex->Height(), 2);
    EXPECT_TRUE(bundle->LoadAsset<TextAsset>("empty")->Bytes().empty());
    // Same object each time; absent names and types that cannot read the entry give null.
    EXPECT_EQ(bundle->LoadAsset<Texture2D>("red"), tex);
    EXPECT_EQ(bundle->LoadAsset<TextAsset>("missing"), nullptr);
    EXPECT_EQ(bundle->LoadAsset<Texture2D>("greeting"), nullptr);
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
}

TEST_F(AssetBundleTest, MissingOrDamagedFilesGiveNull) {
    tarvik_test::LogCapture log;
    // A missing file is an ordinary outcome: null with nothing logged as an error. A file that
    // exists but cannot be read as a bundle gives null and a logged error.
    EXPECT_EQ(AssetBundle::LoadFromFile(path + "-absent"), nullptr);
    EXPECT_TRUE(log.Errors().empty());

    auto good = ReadFile(path);
    // Overwrites the fixture's bundle. The stream closes when the lambda returns, so the bytes are
    // on file before the next load.
    auto write = [&](const std::vector<std::uint8_t>& bytes) {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
    };
    std::vector<std::vector<std::uint8_t>> damaged;
    damaged.push_back({});  // empty
    damaged.push_back(
        std::vector<std::uint8_t>(good.begin(), good.begin() + 20));  // inside the header
    damaged.push_back(std::vector<std::uint8_t>(good.begin(), good.end() - 1));  // last byte cut
    auto flipped = good;
    flipped[good.size() / 2] ^= 0x40;  // one bit of content
    damaged.push_back(flipped);
    auto magic = good;
    magic[0] = 'X';
    damaged.push_back(magic);
    auto longer = good;
    longer.push_back(0);
    damaged.push_back(longer);
    auto huge = good;
    // Bytes 8 to 15 hold the manifest length, lowest byte first, so index 15 is its top byte. The
    // header lies outside the digest, which leaves this to the length check.
    huge[15] = 0xff;  // manifest length far beyond the file
    damaged.push_back(huge);
    for (std::size_t i = 0; i < damaged.size(); ++i) {
        write(damaged[i]);
        // Cleared for each case, so that an error logged by an earlier one cannot satisfy the
        // check.
        log.Clear();
        EXPECT_EQ(AssetBundle::LoadFromFile(path), nullptr) << "case " << i;
        EXPECT_TRUE(log.HasError("damaged")) << "case " << i;
    }
}

TEST_F(AssetBundleTest, ManifestWithEntriesOutsideTheBlobsIsRejected) {
    // A digest-correct file whose manifest lies about an entry: built by hand.
    AssetBundleWriter w("x");
    w.AddText("a", ".txt", "abc");
    auto bytes = w.Build();
    // The blob area is just the three bytes of "abc", so dropping them leaves exactly the manifest
    // text.
    std::string text(bytes.begin() + AssetBundle::kHeaderSize, bytes.end() - 3);
    auto pos = text.find("\"size\":3");
    ASSERT_NE(pos, std::string::npos);
    // The replacement has the same eight characters in length, so the manifest length in the
    // header stays right. The entry now claims 9 bytes of a 3-byte blob area.
    text.replace(pos, 8, "\"size\":9");
    std::vector<std::uint8_t> forged(bytes.begin(), bytes.begin() + AssetBundle::kHeaderSize);
    forged.insert(forged.end(), text.begin(), text.end());
    forged.insert(forged.end(), {'a', 'b', 'c'});
    // Re-seal with a correct digest so only the bounds check can refuse it.
    unsigned int len = 0;
    EVP_Digest(forged.data() + AssetBundle::kHeaderSize, forged.size() - AssetBundle::kHeaderSize,
               forged.data() + 24, &len, EVP_sha256(), nullptr);
    std::string why;
    EXPECT_EQ(AssetBundle::LoadFromMemory(forged, &why), nullptr);
    EXPECT_NE(why.find("outside"), std::string::npos) << why;
}

// A sealed bundle (right lengths and digest) of this manifest text and blob area.
std::vector<std::uint8_t> Seal(const std::string& manifest, const std::string& blobs) {
    // An empty bundle supplies a valid header; its lengths and digest are then replaced.
    AssetBundleWriter w("x");
    auto bytes = w.Build();
    std::vector<std::uint8_t> out(bytes.begin(), bytes.begin() + AssetBundle::kHeaderSize);
    // Stores both lengths as 64-bit values, lowest byte first: 300 is 0x12C and becomes 2C 01
    // followed by six zeros. The digest does not cover the header, so the order of the two steps
    // is free.
    for (int i = 0; i < 8; ++i) {
        out[8 + i] = static_cast<std::uint8_t>(manifest.size() >> (8 * i));
        out[16 + i] = static_cast<std::uint8_t>(blobs.size() >> (8 * i));
    }
    out.insert(out.end(), manifest.begin(), manifest.end());
    out.insert(out.end(), blobs.begin(), blobs.end());
    unsigned int len = 0;
    EVP_Digest(out.data() + AssetBundle::kHeaderSize, out.size() - AssetBundle::kHeaderSize,
               out.data() + 24, &len, EVP_sha256(), nullptr);
    return out;
}

TEST_F(AssetBundleTest, EntryBoundsMustBeUnsignedIntegersInsideTheBlobs) {
    auto manifest = [](const std::string& offset, const std::string& size) {
        return R"({"name":"x","assets":[{"name":"a","extension":".txt","offset":)" + offset +
               R"(,"size":)" + size + "}]}";
    };
    // Offset 1 plus size 2 ends exactly at the 3 bytes of "abc", the largest end that is still
    // allowed. This also shows that Seal's output loads, so the refusals below are due to the
    // numbers.
    ASSERT_NE(AssetBundle::LoadFromMemory(Seal(manifest("1", "2"), "abc")), nullptr);
    // The two largest values are 2^64 - 1. Added to a size of 2 in 64 bits, the sum wraps to 1 and
    // would pass a plain check of offset + size against 3. 1.0 is refused too, although its value
    // is whole.
    const std::pair<const char*, const char*> bad[] = {
        {"0.9", "1"},
        {"1e30", "1"},
        {"0", "1e30"},
        {"-1", "1"},
        {"0", "-1"},
        {"\"0\"", "1"},
        {"0", "1.0"},
        {"null", "1"},
        {"2", "2"},
        {"18446744073709551615", "2"},
        {"1", "18446744073709551615"},
    };
    for (auto& [offset, size] : bad) {
        SCOPED_TRACE(std::string(offset) + " / " + size);
        std::string why;
        EXPECT_EQ(AssetBundle::LoadFromMemory(Seal(manifest(offset, size), "abc"), &why), nullptr);
        EXPECT_FALSE(why.empty());
    }
    // A NUL ends no manifest early: the text after it is still part of it.
    std::string why;
    EXPECT_EQ(AssetBundle::LoadFromMemory(
                  Seal(manifest("1", "2") + std::string(1, '\0') + "x", "abc"), &why),
              nullptr);
    EXPECT_NE(why.find("NUL"), std::string::npos) << why;
}

TEST_F(AssetBundleTest, WritesReportEveryFailingCallAndLeaveNoTemporary) {
    AssetBundleWriter w("pack");
    w.AddText("a", ".txt", "hello");
    auto built = w.Build();
    auto target = rt.DataPath() / "packs" / "pack";
    // Creates the parent folder up front, so that the calls made to fail belong to the write
    // itself.
    std::filesystem::create_directories(target.parent_path());
    tarvik_test::FailEachIoCall(
        target, [&] { w.Write(target.string()); }, tarvik_test::ExpectThrows, "old",
        std::string(built.begin(), built.end()));
}

TEST_F(AssetBundleTest, UnloadWithOrWithoutLoadedObjects) {
    auto bundle = AssetBundle::LoadFromFile(path);
    auto kept = bundle->LoadAsset<TextAsset>("greeting");
    Ref<TextAsset> ref(kept.get());
    // Unload(false) ends loading from the bundle but leaves objects already loaded alive.
    // Unload(true) destroys them: the Ref then tests false, while the shared pointer still keeps
    // the object in memory, so IsDestroyed can be asked.
    bundle->Unload(false);
    EXPECT_TRUE(bundle->IsUnloaded());
    EXPECT_EQ(bundle->LoadAsset<TextAsset>("greeting"), nullptr);
    EXPECT_TRUE(ref);
    EXPECT_EQ(kept->Text(), "hello \xE3\x81\x82");

    auto again = AssetBundle::LoadFromFile(path);
    auto tex = again->LoadAsset<Texture2D>("red");
    Ref<Texture2D> texRef(tex.get());
    again->Unload(true);
    EXPECT_FALSE(texRef);
    EXPECT_TRUE(tex->IsDestroyed());
    again->Unload(true);  // twice is harmless
}

TEST_F(AssetBundleTest, WriterRefusesDuplicateAndEmptyNames) {
    AssetBundleWriter w("x");
    w.AddText("a", ".txt", "1");
    // A repeated name is refused even though the content differs, since assets are looked up by
    // name.
    EXPECT_THROW(w.AddText("a", ".txt", "2"), std::invalid_argument);
    EXPECT_THROW(w.AddText("", ".txt", "2"), std::invalid_argument);
}

}  // namespace
