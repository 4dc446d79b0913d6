#include <fstream>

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

class DownloadScreen : public AssetsFixture {
protected:
    static std::string SentenceOf(const Tarvik::MasterTipsEntity& tip) {
        return tip.Sentence().value_or(std::string());
    }
    // A tip row of the table as the device held it before the screen.
    static void InsertTip(std::int64_t id, const char* sentence, const char* start,
                          const char* end) {
        Tarvik::MasterTipsRepository::Insert(engine::JsonDict{{"id", id},
                                                              {"title", "前"},
                                                              {"sentence", sentence},
                                                              {"startDate", start},
                                                              {"endDate", end}});
    }
    // Downloads the whole list again, up to the completion dialog; the screen.
    DownloadPresenter* UpdateUpToTheDialog() {
        Vornex::LocalAssetVersionRepository::DeleteAll();
        StartUpdate();
        auto* screen = AcceptPopup();
        if (!screen || !WaitForDialog()) return nullptr;
        return screen;
    }
    // Presses the tips button n times, keeping the sentence shown after each press.
    std::vector<std::string> PressTips(DownloadPresenter* screen, int n) {
        std::vector<std::string> shown;
        for (int i = 0; i < n; ++i) {
            Vornex::ExTrigger::OnForceClick(screen->tipsButton.Get());
            client.StepFrames(3);
            shown.push_back(screen->tipsText->GetText());
        }
        return shown;
    }
};

TEST_F(DownloadScreen, TheTipsButtonPagesThroughTheTipsAndWrapsAround) {
    Vornex::ServerTime::Initialize("2026-06-01 12:00:00");
    AddBundle("a");
    StartUpdate();
    auto* screen = AcceptPopup();
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(WaitForDialog(), nullptr);  // the completion dialog; the screen is still up
    const auto& tips = screen->Tips();
    ASSERT_EQ(tips.size(), 3u);
    EXPECT_EQ(screen->tipsText->GetText(), SentenceOf(*tips[0]));
    EXPECT_EQ(PressTips(screen, 3),
              (std::vector<std::string>{SentenceOf(*tips[1]), SentenceOf(*tips[2]),
                                        SentenceOf(*tips[0])}));
    AnswerCompleted();
    EXPECT_TRUE(RunUntilContinued());
}

TEST_F(DownloadScreen, ASingleFileStartsAtZeroPercentAndTheShippedTipsShow) {
    Vornex::ServerTime::Initialize("2026-06-01 12:00:00");
    std::string name = AddBundle("a");
    StartUpdate();
    ASSERT_TRUE(client.RunUntilScreen("DonwloadPop", kPatientFrames));
    // Held, so the screen is seen before the file arrives.
    content.HoldFile(name);
    Vornex::ExTrigger::OnForceClick(Find<DownloadPopPresenter>()->allButton.Get());
    ASSERT_TRUE(client.RunUntilScreen("Download", kPatientFrames));
    auto* screen = Find<DownloadPresenter>();
    ASSERT_NE(screen, nullptr);
    client.StepFrames(10);
    EXPECT_EQ(screen->progressText->GetText(), "0%");
    EXPECT_EQ(screen->progressImage->FillAmount(), 0.0f);
    EXPECT_FALSE(OnDisk(name));
    EXPECT_EQ(screen->Tips().size(), 3u);
    EXPECT_FALSE(screen->tipsText->GetText().empty());
    content.Release();
    AnswerCompleted();
    EXPECT_TRUE(RunUntilContinued());
    EXPECT_TRUE(OnDisk(name));
}

// The screen's tips are the rows of the Tips table, which the shipped file replaces; only the
// rows open at the server clock's now show.
TEST_F(DownloadScreen, TheTipsComeFromTheTipsTableWithinTheirWindow) {
    struct Case {
        const char* now;
        std::size_t open;
    };
    const Case cases[] = {
        {"2026-06-01 12:00:00", 3},
        {"2000-01-01 00:00:00", 3},  // the start of the shipped window
        {"1999-12-31 00:00:00", 0},
        {"2100-01-01 00:00:00", 0},
    };
    AddBundle("a");
    int runs = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.now);
        Vornex::ServerTime::Initialize(c.now);
        // A row of an earlier table, replaced when the screen loads.
        InsertTip(99, "stale", "1990-01-01 00:00:00", "2199-01-01 00:00:00");
        auto* screen = UpdateUpToTheDialog();
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(Tarvik::MasterTipsRepository::Count(), 3);
        EXPECT_EQ(Tarvik::MasterTipsRepository::FindById(99), nullptr);
        EXPECT_EQ(screen->Tips().size(), c.open);
        if (c.open == 0) {
            // An empty tips area whose button does nothing; the download ran all the same.
            EXPECT_EQ(screen->tipsTitle->GetText(), "");
            EXPECT_EQ(screen->tipsText->GetText(), "");
            EXPECT_EQ(PressTips(screen, 2), (std::vector<std::string>{"", ""}));
            EXPECT_EQ(screen->CurrentTipsIndex(), 0);
        } else {
            EXPECT_EQ(screen->tipsTitle->GetText(), "ヒント");
        }
        AnswerCompleted();
        ASSERT_TRUE(RunUntilContinued(++runs));
    }
}

// A shipped file that is missing, does not parse or holds a row its columns cannot take leaves
// the table's rows, which the screen then shows; the download runs all the same.
TEST_F(DownloadScreen, AShippedTipsFileThatDoesNotReadKeepsTheTableAndTheDownloadRuns) {
    struct Case {
        const char* what;
        const char* text;  // null: no file
    };
    const Case cases[] = {
        {"no file", nullptr},
        {"no JSON", "{\"data\": [{\"title\": "},
        {"a row of a wrong type",
         "{\"data\": [{\"id\": 1, \"sentence\": \"new\"}, {\"title\": [1]}]}"},
    };
    Vornex::ServerTime::Initialize("2026-06-01 12:00:00");
    AddBundle("a");
    int runs = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The shipped resources with this tips file.
        fs::path root = AssetFolder().parent_path() / ("resources-" + std::to_string(runs));
        fs::copy(TARVIK_CLIENT_ASSETS, root, fs::copy_options::recursive);
        fs::remove(root / "Download" / "Tips.json");
        if (c.text) std::ofstream(root / "Download" / "Tips.json") << c.text;
        engine::Resources::SetRoot(root.string());
        engine::Resources::UnloadUnusedAssets();  // the tips file of the last case
        Tarvik::MasterTipsRepository::DeleteAll();
        InsertTip(7, "kept", "2000-01-01 00:00:00", "2099-12-31 23:59:59");
        auto* screen = UpdateUpToTheDialog();
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(Tarvik::MasterTipsRepository::Count(), 1);
        ASSERT_EQ(screen->Tips().size(), 1u);
        EXPECT_EQ(screen->tipsText->GetText(), "kept");
        AnswerCompleted();
        ASSERT_TRUE(RunUntilContinued(++runs));
    }
}

}  // namespace
}  // namespace assets_test
