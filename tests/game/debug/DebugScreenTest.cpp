// The developers' data screen over the fake servers, its clock, and the log wrapper's lines.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "framework/data/PathManager.h"
#include "framework/ext/DateTime.h"
#include "framework/ext/ExDebug.h"
#include "framework/screens/LevelManager.h"
#include "framework/time/ServerTime.h"
#include "framework/trigger/ExTrigger.h"
#include "game/debug/DebugPresenter.h"
#include "game/debug/DebugTimePresenter.h"
#include "game/shell/ui/presenter/LevelConfigFor.h"
#include "tests/game/shell/levels/title/TitleFixture.h"

namespace {

using namespace Tarvik;
namespace fs = std::filesystem;

// Presses the debug screen's delete buttons on a logged-in client and checks the static text
// helpers of the clock and the log wrapper. The screen test logs in, pushes the debug level, then
// compares the number of entries under the persistent data path before and after the presses. The
// two plain tests need neither client nor fixture, since they call static functions with fixed
// input.
class DebugScreen : public title_test::TitleFixture {};

// Its four delete buttons name what they would clear and delete nothing; its clock shows the
// server time and the build's access point.
TEST_F(DebugScreen, TheDeleteButtonsDeleteNothingAndTheClockShowsTheAccessPoint) {
    LogInToHome();
    // A fatal assertion inside the helper returns only from the helper, so the test must look at
    // the flag itself or it would push a level onto a client that never got home.
    if (HasFatalFailure()) return;
    Vornex::LevelManager::PushLevel(LevelConfigFor(LevelState::Debug), true);
    ASSERT_TRUE(RunUntilScreen("Debug"));
    client->StepFrames(5);
    auto* screen = Vornex::LevelManager::ForefrontLevel()->FindPresenter<DebugPresenter>();
    ASSERT_NE(screen, nullptr);
    const fs::path data = *Vornex::PathManager::PersistentDataPath();
    // Counts files and folders at every depth; the default-constructed iterator is the end. It is
    // taken after the screen has opened, so what opening writes is not mistaken for an effect of
    // the buttons.
    const std::size_t filesBefore =
        std::distance(fs::recursive_directory_iterator(data), fs::recursive_directory_iterator());
    for (auto* button :
         {screen->deleteUserDataButton.Get(), screen->deleteMasterDataButton.Get(),
          screen->deleteAssetBundleButton.Get(), screen->deleteallDataButton.Get()}) {
        Vornex::ExTrigger::OnForceClick(button);
        client->StepFrames(2);
        // Each press replaces the last named folder, so this one has to be read inside the loop.
        // After the loop the value belongs to the last button, which names the data root itself.
        if (button == screen->deleteMasterDataButton.Get())
            EXPECT_EQ(screen->LastNamedFolder(), data.string() + "/__MASTER_DATA__/");
    }
    EXPECT_EQ(screen->Presses(), 4);
    EXPECT_EQ(screen->LastNamedFolder(), data.string());
    EXPECT_EQ(static_cast<std::size_t>(std::distance(fs::recursive_directory_iterator(data),
                                                     fs::recursive_directory_iterator())),
              filesBefore);
    auto* clock = client->Runtime().FindObjectOfType<DebugTimePresenter>();
    ASSERT_NE(clock, nullptr);
    EXPECT_EQ(clock->AccessPointText->GetText(), "AccessPoint: product");
    EXPECT_EQ(clock->DayTimeText->GetText(),
              DebugTimePresenter::ClockText(Vornex::ServerTime::Now()));
    EXPECT_TRUE(clock->CautionText->GetNode()->ActiveSelf()) << "a desktop is not recommended";
    // The streamed message is evaluated only when the expectation fails, so front() is not called
    // on an empty list.
    EXPECT_TRUE(client->log.Errors().empty()) << client->log.Errors().front();
}

TEST(DebugClock, WritesNumbersWithoutLeadingZeros) {
    EXPECT_EQ(DebugTimePresenter::ClockText(Vornex::DateTime(2025, 3, 3, 9, 5, 0)),
              "2025年3月3日  9時5分0秒");
}

TEST(ExDebug, HeadsEachLineWithTheTimeAndMarksWarningsAndErrors) {
    const std::string header = Vornex::ExDebug::Header();
    // Sixteen characters put the closing bracket at index 15, and a slash at index 3 leaves two
    // characters between it and the opening bracket.
    ASSERT_EQ(header.size(), 16u);
    EXPECT_EQ(header.front(), '<');
    EXPECT_EQ(header[3], '/');
    EXPECT_EQ(header.back(), '>');
    EXPECT_EQ(Vornex::ExDebug::MessagePart(""), "");
    EXPECT_EQ(Vornex::ExDebug::MessagePart("m"), "m : ");
    // Half of 255 is 127.5, which must round up to 128, or 80 in hex; cutting it off would give
    // 7F. Alpha is left out of the text.
    EXPECT_EQ(Vornex::ExDebug::Hex({1, 0.5f, 0, 1}), "FF8000");
    EXPECT_EQ(Vornex::ExDebug::LogList({"a", "b"}, "string"), "List <string> [2]\n[0] a\n[1] b");
}

}  // namespace
