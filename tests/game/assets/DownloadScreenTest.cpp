#include "tests/game/assets/AssetsFixture.h"

namespace assets_test {
namespace {

using Tarvik::DownloadPopPresenter;
using Tarvik::DownloadPresenter;

TEST(DownloadProgress, IsFinishedOverTotalHeldToTheBar) {
    struct Case {
        float finished, total;
        const char* label;
    };
    const Case cases[] =
        {
            {1, 4, "25.00%"},  {2, 4, "50.00%"}, {3, 4, "75.00%"}, {4, 4, "100.00%"},
            {5, 4, "100.00%"}, {1, 3, "33.33%"}, {2, 3, "66.67%"}, {1, 1, "100.00%"},
            {0, 0, "100.00%"},  // an update of no file: complete, never a division by zero
            {-1, 4, "0.00%"},
        };
    for (const auto& c : cases) {
        float ratio = DownloadPresenter::ProgressRatio(c.finished, c.total);
        EXPECT_GE(ratio, 0.0f);
        EXPECT_LE(ratio, 1.0f);
        EXPECT_EQ(DownloadPresenter::ProgressLabel(ratio), c.label)
            << c.finished << " of " << c.total;
    }
}

TEST(DownloadPopMessage, NamesTheSizeInBinaryUnits) {
    EXPECT_EQ(DownloadPopPresenter::MessageFor(false, 1023),
              "更新データをダウンロードします\nWi-Fiに接続してダウンロードすることをお勧めいたし"
              "ます\n\n1023 B");
    EXPECT_EQ(DownloadPopPresenter::MessageFor(true, 5 * 1024 * 1024),
              "初回ゲームデータをダウンロードします\nWi-Fiに接続してダウンロードすることをお勧めい"
              "たします\n\n5 MB");
}

class DownloadScreen : public AssetsFixture {};

TEST_F(DownloadScreen, TheTipsButtonPagesThroughTheTipsAndWrapsAround) {
    AddBundle("a");
    StartUpdate();
    auto* screen = AcceptPopup();
    ASSERT_NE(screen, nullptr);
    screen->SetTips({{"t1", "one"}, {"t2", "two"}, {"t3", "three"}});
    ASSERT_NE(WaitForDialog(), nullptr);  // the completion dialog; the screen is still up
    std::vector<std::string> shown;
    for (int i = 0; i < 3; ++i) {
        Vornex::ExTrigger::OnForceClick(screen->tipsButton.Get());
        client.StepFrames(3);
        shown.push_back(screen->tipsText->GetText());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"two", "three", "one"}));
    AnswerCompleted();
    EXPECT_TRUE(RunUntilContinued());
}

TEST_F(DownloadScreen, ASingleFileStartsAtZeroPercentAndTheShippedTipsShow) {
    Vornex::ServerTime::Initialize("2026-06-01 12:00:00");
    AddBundle("a");
    StartUpdate();
    ASSERT_TRUE(client.RunUntilScreen("DonwloadPop", kPatientFrames));
    // Held, so the screen is seen before the file arrives.
    content.SetFileFault(Vornex::Encrypt::MD5ToString("a"), {200, 0, {}});
    Vornex::ExTrigger::OnForceClick(Find<DownloadPopPresenter>()->allButton.Get());
    ASSERT_TRUE(client.RunUntilScreen("Download", kPatientFrames));
    auto* screen = Find<DownloadPresenter>();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->progressText->GetText(), "0%");
    EXPECT_EQ(screen->Tips().size(), 3u);
    EXPECT_FALSE(screen->tipsText->GetText().empty());
    AnswerCompleted();
    EXPECT_TRUE(RunUntilContinued());
}

}  // namespace
}  // namespace assets_test
