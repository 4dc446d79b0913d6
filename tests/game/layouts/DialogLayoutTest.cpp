// The alert dialog as the game shows it: its buttons placed by the dialog itself pass the
// layout checks at every screen shape, for the button sets the ready-made dialogs use.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/render/Screen.h"
#include "framework/screens/AlertDialog.h"
#include "framework/screens/AlertDialogLoader.h"
#include "game/client/ClientSetup.h"
#include "tests/game/layouts/LayoutCheck.h"
#include "tests/support/TestRuntime.h"

namespace tarvik_test {
namespace {

struct DialogCase {
    const char* name;
    // Buttons in the order added: true for a negative one.
    std::vector<std::pair<bool, std::string>> buttons;
};

TEST(DialogLayouts, ShownDialogsPassTheChecksAtEveryScreenShape) {
    const DialogCase cases[] = {
        {"ok", {{false, "とじる"}}},
        {"yes-no", {{true, "いいえ"}, {false, "は\u3000い"}}},
        {"retry", {{false, "リトライする"}}},
        {"three", {{true, "いいえ"}, {false, "あとで"}, {false, "は\u3000い"}}},
    };
    for (ScreenShape shape : kScreenShapes)
        for (const DialogCase& c : cases) {
            TestRuntime rt;
            Tarvik::RegisterClientTypes();
            engine::Resources::SetRoot(TARVIK_CLIENT_ASSETS);
            engine::Screen::SetResolution(shape.width, shape.height);
            Vornex::AlertDialog* alert =
                Vornex::AlertDialogLoader::Load("CanvasPopup/00_Canvas_Popup");
            alert->SetTitle("確 認")->SetMessage(
                "追加データをダウンロードします。\nよろしいですか？");
            for (const auto& [negative, label] : c.buttons) {
                if (negative)
                    alert->AddNegativeButton(label, nullptr);
                else
                    alert->AddPositiveButton(label, nullptr);
            }
            alert->Show();
            rt.StepFrames(90);  // past the window's open animation
            auto findings = LayoutCheck().Run(*alert->GetNode());
            EXPECT_TRUE(findings.empty()) << c.name << " at " << shape.name << ":\n"
                                          << Describe(findings);
        }
}

}  // namespace
}  // namespace tarvik_test
