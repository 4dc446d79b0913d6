// A screen whose layout is broken does not open: the client stays on the screen below with the
// fade lifted and input on, and the error names the layout file and the node.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/Resources.h"
#include "framework/screens/FadeManager.h"
#include "framework/screens/LevelConfig.h"
#include "framework/screens/LevelManager.h"
#include "tests/support/ClientHarness.h"

namespace {

TEST(ScreenLayoutFault, ABrokenPopUpLeavesTheScreenBelowUsable) {
    // One broken layout: a label for the failure trace, the text written to the layout file, and a
    // fragment the logged error has to contain.
    struct Case {
        const char* what;
        const char* json;
        const char* mentions;
    };
    // The cases fail in turn at parsing, component lookup, property lookup and the binding of a
    // presenter field. The spellings "Buton" and "anchoredPositon" are what makes two of them
    // fail, so they must stay as they are.
    const Case cases[] = {
        {"malformed JSON", R"({"name": "OtherSoundPop", "children": [)", "malformed JSON"},
        {"unknown component",
         R"({"name": "OtherSoundPop", "children": [{"name": "window", "children": [
             {"name": "closeButton", "components": [{"type": "RectTransform"}, {"type": "Buton"}]}]}]})",
         "OtherSoundPop/window/closeButton: unknown component class \"Buton\""},
        {"unknown property",
         R"({"name": "OtherSoundPop", "children": [{"name": "closeButton", "components": [
             {"type": "RectTransform", "properties": {"anchoredPositon": [0, 0]}},
             {"type": "Button"}]}]})",
         "OtherSoundPop/closeButton: RectTransform"},
        {"bound field missing", R"({"name": "OtherSoundPop", "children": [{"name": "window"}]})",
         "OtherSoundPopPresenter.closeButton: no node named \"closeButton\""},
    };

    tarvik_test::ClientHarness client;
    ASSERT_TRUE(client.StartAt("Album"));
    namespace fs = std::filesystem;
    const fs::path broken = client.rt.DataPath() / "broken";
    fs::create_directories(broken / "Layouts");
    auto roots = engine::Resources::Roots();
    // The broken folder goes first so its layout is found ahead of the shipped one, while
    // everything else still loads from the other roots.
    roots.insert(roots.begin(), broken.string());
    engine::Resources::SetRoots(roots);

    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Opening the file truncates it, so each case replaces the one before, and the temporary
        // stream closes before the push reads it.
        std::ofstream(broken / "Layouts" / "OtherSoundPop.json") << c.json;
        // Drops a layout still held from the previous pass, which could otherwise be used in place
        // of the new file.
        engine::Resources::UnloadUnusedAssets();
        // All the cases log the same layout path, so an error left from an earlier case would
        // satisfy the check for this one.
        client.log.Clear();
        engine::TaskHandle push = Vornex::LevelManager::PushSubLevel(
            Vornex::LevelConfig::LoadFromResources("OtherSoundPop"));
        ASSERT_TRUE(client.RunUntil([&] { return push.IsDone(); }, 600));
        EXPECT_EQ(client.CurrentScreen(), "Album");
        EXPECT_EQ(client.SubLevelCount(), 0);
        EXPECT_EQ(Vornex::FadeManager::GetCutoutRange(), 0.0f);
        EXPECT_TRUE(Vornex::LevelManager::GetActiveEventSystem());
        EXPECT_FALSE(Vornex::LevelManager::IsTransitioningLevel());
        EXPECT_TRUE(client.log.HasError("Layouts/OtherSoundPop"));
        EXPECT_TRUE(client.log.HasError(c.mentions));
    }

    // The shipped layout opens once the broken one is gone.
    fs::remove(broken / "Layouts" / "OtherSoundPop.json");
    // The broken folder is still first in the roots; with its file removed and the loaded copy
    // dropped, the lookup falls through to the shipped layout.
    engine::Resources::UnloadUnusedAssets();
    Vornex::LevelManager::PushSubLevel(Vornex::LevelConfig::LoadFromResources("OtherSoundPop"));
    EXPECT_TRUE(client.RunUntilScreen("OtherSoundPop"));
}

}  // namespace
