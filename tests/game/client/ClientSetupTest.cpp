#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/assets/LayoutAsset.h"
#include "engine/assets/Resources.h"
#include "engine/json/Json.h"
#include "tests/support/ClientHarness.h"

namespace {

namespace fs = std::filesystem;

// Every JSON file under the client's assets/ that is a node tree (animator controllers and
// other documents have no "components" or "children" at the top).
std::vector<std::string> LayoutResourcePaths() {
    std::vector<std::string> paths;
    const fs::path root = TARVIK_CLIENT_ASSETS;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        engine::JsonValue doc = engine::Json::Parse(text.str());
        if (!doc.IsDict()) continue;
        const engine::JsonDict& top = *doc.AsDict();
        if (top.Contains("layers")) continue;
        if (!top.Contains("components") && !top.Contains("children")) continue;
        fs::path relative = fs::relative(entry.path(), root);
        relative.replace_extension();
        paths.push_back(relative.generic_string());
    }
    return paths;
}

// A class missing from the composition root fails here, not on a player's screen.
TEST(ClientSetup, EveryShippedLayoutBuildsThroughTheClientRoot) {
    tarvik_test::ClientHarness client;
    const std::string previous = engine::Resources::Root();
    engine::Resources::SetRoot(TARVIK_CLIENT_ASSETS);
    std::vector<std::string> layouts = LayoutResourcePaths();
    EXPECT_FALSE(layouts.empty());
    for (const std::string& path : layouts) {
        SCOPED_TRACE(path);
        std::shared_ptr<engine::LayoutAsset> layout;
        EXPECT_NO_THROW(layout = engine::Resources::Load<engine::LayoutAsset>(path));
        ASSERT_TRUE(layout && layout->Root());
        engine::Node* copy = layout->Instantiate(nullptr);
        EXPECT_NE(copy, nullptr);
    }
    EXPECT_TRUE(client.log.Errors().empty());
    engine::Resources::SetRoot(previous);
}

}  // namespace
