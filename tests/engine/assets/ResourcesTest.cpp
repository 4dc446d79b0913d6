/*
 * Loads small files through Resources by type and extensionless path, and checks caching,
 * unloading, errors and the list of root folders. The fixture tests read a fixed test folder,
 * while the root tests write temporary folders or build runtimes with their own options. The roots
 * are reached through static calls but start afresh with each runtime, so every test creates a
 * runtime before it sets roots or loads.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/JsonAsset.h"
#include "engine/assets/LayoutAsset.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/render/Texture2D.h"
#include "tests/engine/assets/AssetTestComponents.h"
#include "tests/support/TestRuntime.h"

using namespace engine;

namespace {

class ResourcesTest : public ::testing::Test {
protected:
    // The runtime member already exists when SetUp runs, so the root set here applies to it and
    // lasts for this test only.
    void SetUp() override {
        Resources::SetRoot(TARVIK_TEST_ASSETS "/engine");
        asset_test::RegisterTestComponents();
    }
    // GoogleTest builds a new fixture for each test, and so a new runtime. The unload test counts
    // exactly two cached assets, which needs a cache that carries nothing over from earlier tests.
    tarvik_test::TestRuntime rt;
};

TEST_F(ResourcesTest, LoadsEachKindByPathWithoutExtension) {
    auto text = Resources::Load<TextAsset>("Texts/hello");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->Text(), "hello \xE3\x81\x82\n");
    EXPECT_EQ(text->Name(), "hello");
    auto config = Resources::Load<JsonAsset>("Texts/config");
    ASSERT_NE(config, nullptr);
    EXPECT_DOUBLE_EQ(config->Value().AsDict()->At("volume").AsDouble(), 0.5);
    // The same path was loaded as JsonAsset just before. Asking for another type must give the raw
    // text and not the cached JSON, so the path alone cannot identify a cached asset.
    EXPECT_EQ(Resources::Load<TextAsset>("Texts/config")->Text(),
              R"({"volume": 0.5, "names": ["a", "b"]})");
    auto tex = Resources::Load<Texture2D>("Pictures/red");
    ASSERT_NE(tex, nullptr);
    EXPECT_EQ(tex->Width(), 3);
    EXPECT_NE(Resources::Load<LayoutAsset>("Layouts/Panel"), nullptr);
    EXPECT_EQ(Resources::Load<TextAsset>("Texts/hello"), text);  // cached
}

TEST_F(ResourcesTest, MissingIsNullDamagedAndEscapingPathsThrow) {
    EXPECT_EQ(Resources::Load<TextAsset>("Texts/absent"), nullptr);
    EXPECT_EQ(Resources::Load<Texture2D>("Texts/hello"), nullptr);  // no .png of that name
    // A try block is used in place of EXPECT_THROW because the message is checked too: it must
    // name the file that could not be parsed.
    try {
        Resources::Load<JsonAsset>("Texts/broken");
        FAIL() << "malformed JSON must throw";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("broken.json"), std::string::npos) << e.what();
    }
    // This path leads back into the root, to a file that exists, and is still refused: what counts
    // is the ".." and not where the path ends up.
    EXPECT_THROW(Resources::Load<TextAsset>("../engine/Texts/hello"), std::invalid_argument);
    EXPECT_THROW(Resources::Load<TextAsset>("/etc/hostname"), std::invalid_argument);
}

TEST_F(ResourcesTest, UnloadUnusedReleasesOnlyUnheldAssets) {
    auto held = Resources::Load<TextAsset>("Texts/hello");
    // The shared pointer returned by Load dies at the end of this statement. From then on the
    // cache is the only owner of the config, while "held" keeps the text in use.
    Ref<JsonAsset> weak(Resources::Load<JsonAsset>("Texts/config").get());
    EXPECT_EQ(Resources::CachedCount(), 2u);
    EXPECT_EQ(Resources::UnloadUnusedAssets(), 1u);
    EXPECT_FALSE(weak);  // only a Ref held it
    EXPECT_FALSE(held->IsDestroyed());
    EXPECT_EQ(Resources::Load<TextAsset>("Texts/hello"), held);
    auto reloaded = Resources::Load<JsonAsset>("Texts/config");
    EXPECT_FALSE(reloaded->IsDestroyed());
}

TEST_F(ResourcesTest, OtherPartsPlugInTheirOwnTypes) {
    struct Clip {
        std::string name;
        std::size_t bytes;
    };
    // The .txt extension already serves TextAsset. The requested type chooses the loader, so both
    // can read the same file.
    AssetLoaderRegistry::Register<Clip>({".txt"}, [](const AssetSource& s) {
        return std::make_shared<Clip>(Clip{s.name, s.bytes.size()});
    });
    auto clip = Resources::Load<Clip>("Texts/hello");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name, "hello");
    // "hello", a space, one character of three UTF-8 bytes and a newline: 5 + 1 + 3 + 1 = 10.
    EXPECT_EQ(clip->bytes, 10u);
}

}  // namespace

namespace {

// A folder of its own for the root tests, removed afterwards.
struct Folder {
    // The process id keeps test runs side by side apart, and the name keeps apart two folders
    // within one test.
    explicit Folder(const std::string& name)
        : path(std::filesystem::temp_directory_path() /
               ("tarvik-roots-" + std::to_string(::getpid()) + "-" + name)) {
        std::filesystem::create_directories(path / "Texts");
    }
    ~Folder() {
        // With an error code, remove_all reports a failed removal there instead of throwing out of
        // the destructor.
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    void Write(const std::string& file, const std::string& text) const {
        std::ofstream(path / file) << text;
    }
    std::filesystem::path path;
};

TEST(ResourceRootsTest, FoldersAreSearchedInOrderAndTheFirstHoldingAFileWins) {
    // The folders are declared before the runtime, so they are destroyed after it and their files
    // exist for as long as it can load.
    Folder shipped("shipped"), generated("generated");
    shipped.Write("Texts/both.txt", "shipped");
    generated.Write("Texts/both.txt", "generated");
    generated.Write("Texts/drawn.txt", "drawn");
    // A later folder's .json does not shadow the first folder's .txt either.
    generated.Write("Texts/both.json", "{}");
    tarvik_test::TestRuntime rt;
    Resources::SetRoots({shipped.path.string(), generated.path.string()});
    EXPECT_EQ(Resources::Load<TextAsset>("Texts/both")->Text(), "shipped");
    EXPECT_EQ(Resources::Load<TextAsset>("Texts/drawn")->Text(), "drawn");
    EXPECT_EQ(Resources::Load<TextAsset>("Texts/neither"), nullptr);
    // Replacing the first folder keeps the generated one behind it.
    Resources::SetRoot(TARVIK_TEST_ASSETS "/engine");
    EXPECT_EQ(Resources::Roots().size(), 2u);
    EXPECT_EQ(Resources::Roots()[1], generated.path.string());
    EXPECT_THROW(Resources::SetRoots({}), std::invalid_argument);
}

TEST(ResourceRootsTest, EachRuntimeStartsFromItsOptions) {
    {
        // The root changed here must not leak: the block ends this runtime, and the next one has
        // to start from its options again.
        tarvik_test::TestRuntime rt;
        Resources::SetRoot("/somewhere/else");
        EXPECT_EQ(Resources::Root(), "/somewhere/else");
    }
    {
        tarvik_test::TestRuntime rt;
        EXPECT_EQ(Resources::Root(), "assets");
        EXPECT_EQ(Resources::Roots().back(), TARVIK_GENERATED_ASSETS);
    }
    RuntimeOptions options;
    options.persistentDataPath = (std::filesystem::temp_directory_path() / "tarvik-roots").string();
    options.resourceRoots = {"first", "second"};
    {
        Runtime runtime(options);
        EXPECT_EQ(Resources::Roots(), (std::vector<std::string>{"first", "second"}));
    }
    // An empty list in the options falls back to "assets" alone, whereas SetRoots throws when
    // given an empty list.
    options.resourceRoots.clear();
    Runtime bare(options);
    EXPECT_EQ(Resources::Roots(), std::vector<std::string>{"assets"});
}

TEST(ResourceRootsTest, KitPicturesLoadThroughTheGeneratedFolder) {
    tarvik_test::TestRuntime rt;
    // SetRoot replaces just the first folder. The generated folder that TestRuntime puts last
    // stays searchable, and the kit panel is expected to come from there.
    Resources::SetRoot(TARVIK_CLIENT_ASSETS);
    auto panel = Resources::Load<Texture2D>("Kit/panel_window");
    ASSERT_NE(panel, nullptr);
    EXPECT_GT(panel->Width(), 0);
    EXPECT_NE(Resources::Load<JsonAsset>("Kit/kit"), nullptr);
    EXPECT_NE(Resources::Load<JsonAsset>("SoundConfig"), nullptr)
        << "the shipped folder still serves";
}

}  // namespace
