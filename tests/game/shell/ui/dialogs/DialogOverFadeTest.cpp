// A dialog opened while the fade covers the screen (a lost reply during a screen change) is
// drawn over the fade and over every screen's pop-up canvas, and takes the tap on its button.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "engine/input/ScriptedInput.h"
#include "engine/json/Json.h"
#include "engine/ui/BaseRaycaster.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "framework/screens/AlertDialog.h"
#include "framework/screens/FadeManager.h"
#include "framework/screens/FadeTexture.h"
#include "game/shell/ui/dialogs/AlertDialogUtility.h"
#include "tests/game/shell/levels/title/TitleFixture.h"

namespace {

class DialogOverFade : public title_test::TitleFixture {
protected:
    static int FadeOrder() {
        auto fades = engine::FindObjectsOfType<Vornex::FadeTexture>(true);
        if (fades.empty()) return 0;
        engine::Canvas* canvas = fades.front()->GetNode()->GetComponentInParent<engine::Canvas>();
        return canvas ? canvas->SortingOrder() : 0;
    }
    static int HighestSortingOrder(const engine::JsonValue& value) {
        int highest = 0;
        if (value.IsDict())
            for (const auto& [key, child] : *value.AsDict()) {
                if (key == "sortingOrder" && child.IsInteger())
                    highest = std::max(highest, static_cast<int>(child.AsInteger()));
                highest = std::max(highest, HighestSortingOrder(child));
            }
        else if (value.IsList())
            for (const auto& child : *value.AsList())
                highest = std::max(highest, HighestSortingOrder(child));
        return highest;
    }
    // What a tap at the node's centre lands on first.
    static engine::Node* TopHit(engine::Node& node) {
        std::vector<engine::RaycastResult> hits;
        engine::GraphicRaycaster::RaycastAll(engine::ScriptedInput::ScreenPointOf(node), hits);
        if (hits.empty()) return nullptr;
        std::sort(hits.begin(), hits.end(), &engine::EventSystem::RaycastComparer);
        return hits.front().node.Get();
    }
};

TEST_F(DialogOverFade, ADialogOpenedUnderTheCoverIsDrawnAboveItAndTakesItsTap) {
    LogInToHome();
    if (HasFatalFailure()) return;
    Vornex::FadeManager::SetCutoutRange(1);  // covered, as between two screens
    Vornex::AlertDialog* dialog =
        Tarvik::AlertDialogUtility::ShowDialogOk("確 認", "over the fade");
    ASSERT_NE(dialog, nullptr);
    client->StepFrames(60);
    ASSERT_FALSE(dialog->ButtonInfoList().empty());
    engine::Node* button = dialog->ButtonInfoList().front().Button->GetNode();

    EXPECT_GT(dialog->RootCanvas()->SortingOrder(), FadeOrder());
    engine::Node* hit = TopHit(*button);
    ASSERT_NE(hit, nullptr);
    EXPECT_TRUE(hit == button || hit->IsChildOf(button)) << "the tap lands on " << hit->Name();
    client->Tap(*button);
    client->PlayInput();
    EXPECT_TRUE(client->RunUntil([&] { return dialog->SelectedButtonId().has_value(); }, 600));
}

// Pop-up screens sort their canvases above the screens they open over; a dialog opened from
// one (a refused name, a lost reply) must still be above it.
TEST_F(DialogOverFade, TheFirstDialogSortsAboveEveryScreensCanvas) {
    LogInToHome();
    if (HasFatalFailure()) return;
    Vornex::AlertDialog* dialog = Tarvik::AlertDialogUtility::ShowDialogOk("確 認", "on top");
    ASSERT_NE(dialog, nullptr);
    client->StepFrames(5);
    const int dialogOrder = dialog->RootCanvas()->SortingOrder();
    int highest = FadeOrder();
    for (const auto& entry : std::filesystem::directory_iterator(TARVIK_CLIENT_ASSETS "/Layouts")) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        highest = std::max(highest, HighestSortingOrder(engine::Json::Parse(text.str())));
    }
    EXPECT_GT(dialogOrder, highest);
}

}  // namespace
