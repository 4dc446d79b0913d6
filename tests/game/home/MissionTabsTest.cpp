// The older mission tabs over the fake server on the fixture world: the rows each tab makes,
// their order among their siblings, a row's redraw by achievement type, the normal tab's
// claim and change, and the change button held back while missions cannot be changed.
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ext/CultureInfo.h"
#include "framework/time/ServerTime.h"
#include "framework/trigger/ExTrigger.h"
#include "game/data/master/MasterMissionRepository.h"
#include "game/data/user/UserBasicInfoRepository.h"
#include "game/home/mission/HomeMissionPresenter.h"
#include "game/home/mission/MissionTabPresenters.h"
#include "game/shell/core/constants/GameColor.h"
#include "tests/game/home/HomeFixture.h"

namespace {

using namespace Tarvik;

// Builds each older mission tab by hand from plain nodes and checks what it draws and sends. Open
// sets up the player's state on the server, opens the real mission screen and adds extra master
// rows; MakeTab then needs that screen, because every tab is initialized with its presenter.
// Names, Row and Shown read the result back: the sibling order of the row nodes, one row by
// mission id, and whether a button is visible. A test can make several tabs after one Open, since
// each gets a node tree of its own.
class MissionTabs : public home_test::HomeFixture {
protected:
    // Player rows beside the world's: 110 waits for its claim, 112 is open, 115 is received;
    // events 502 received, 503 claimable; normal 302 open.
    void Open() {
        // The world is edited between the server's start and the opening of the screen, so the
        // player's rows are already in place when the screen is opened.
        StartServer();
        server->EditWorld([](engine::JsonDict& world) {
            // The list is taken by reference, so the rows pushed below land in the server's world
            // itself and stand beside the ones it already has.
            auto& rows = *world.At("tables").AsDict()->At("userMission").AsList();
            // Raised before each use, so the six rows take ids 101 to 106 in the order of the
            // calls: 110 gets 101, 112 gets 102 and so on up to 302 with 106. These are ids of
            // player rows, not of missions, though the numbers overlap.
            int id = 100;
            auto add = [&](int missionId, bool clear, bool received) {
                rows.push_back(engine::JsonDict{{"id", ++id},
                                                {"userId", 100001},
                                                {"missionId", missionId},
                                                {"isClear", clear},
                                                {"isReceived", received},
                                                {"enable", true}});
            };
            // The two flags give the three states the tabs tell apart: cleared but not received is
            // claimable, neither is open, both is received.
            add(110, true, false);
            add(112, false, false);
            add(115, true, true);
            add(502, true, true);
            add(503, true, false);
            add(302, false, false);
        });
        OpenFromHome<HomeMissionPresenter>("missionButton", "HomeMission");
        // One row at a time: a list would replace the world's rows.
        const engine::JsonListPtr rows = engine::Json::Parse(R"([
            {"id": 302, "categoryId": 1, "achievementTypeId": 1, "option1": 99,
             "relationTypeId": 2, "relationMasterId": 2001, "rewardQuantity": 1, "name": "明日の修行",
             "startDate": "2024/01/01 00:00:00", "endDate": "2099/12/31 23:59:59", "enable": true},
            {"id": 502, "categoryId": 5, "achievementTypeId": 2, "option1": 1,
             "relationTypeId": 2, "relationMasterId": 2001, "rewardQuantity": 1, "name": "祭の準備",
             "startDate": "2024/01/01 00:00:00", "endDate": "2099/12/31 23:59:59", "enable": true},
            {"id": 503, "categoryId": 5, "achievementTypeId": 2, "option1": 1,
             "relationTypeId": 2, "relationMasterId": 2001, "rewardQuantity": 1, "name": "祭の本番",
             "startDate": "2024/01/01 00:00:00", "endDate": "2099/12/31 23:59:59", "enable": true}])")
                                             .AsList();
        // These master rows go straight into the client's repository once the screen is open, and
        // before any MakeTab, because a tab builds its rows from what the repository holds at that
        // time.
        for (const auto& row : *rows) MasterMissionRepository::Insert(*row.AsDict());
    }

    // A tab with its row template: every field of a row as a child node of its name.
    template <class Tab>
    Tab* MakeTab() {
        // The tab's root holds two children: the parent that made rows go under, and the row
        // template. The template stands beside that parent and not inside it, so Names never
        // counts it as a row.
        engine::Node* root = engine::Node::Create("Tab");
        engine::Node* parent = engine::Node::Create("missionCellParent", root);
        engine::Node* row = engine::Node::Create("missionCellOriginalPresenter", root);
        auto text = [&](const char* name, engine::Node* under) {
            engine::Node::Create(name, under)->AddComponent<engine::Text>();
        };
        auto image = [&](const char* name, engine::Node* under) {
            engine::Node::Create(name, under)->AddComponent<engine::Image>();
        };
        // These texts sit directly under the row, while the two icon images further down each get
        // a node of their own, so that an icon can be switched on or off together with its image.
        for (const char* name : {"missionNameText", "rewardNameText", "conditionText",
                                 "itemCountText", "characterCountText", "progressText"})
            text(name, row);
        image("progressGauge", row);
        image("rewardItemImage", engine::Node::Create("itemIcon", row));
        image("rewardCharacterImage", engine::Node::Create("characterIcon", row));
        engine::Node* change = engine::Node::Create("changeButton", row);
        change->AddComponent<engine::Button>();
        // The image is a child of the button's node, so the colour tests read it apart from the
        // button itself.
        image("changeButtonImage", change);
        engine::Node::Create("receiveButton", row)->AddComponent<engine::Button>();
        engine::Node::Create("clearMark", row)->SetActive(false);
        // Added last, when every child of the row already exists under the name of its field.
        row->AddComponent<MissionCellPresenter>();
        auto* tab = root->AddComponent<Tab>();
        // Takes the mission screen that stands in front, so Open must have run first.
        tab->Initialize(Front<HomeMissionPresenter>("HomeMission"));
        // The tab gets two frames before the caller sees it, and the tests read its rows right
        // after this without waiting again.
        client->StepFrames(2);
        (void)parent;
        return tab;
    }
    // Reads the child nodes of the row parent in sibling order, which is the order on the screen.
    // The tab's own list of presenters is not used here, since moving a node among its siblings
    // need not change that list.
    static std::vector<std::string> Names(const MissionTabPresenter& tab) {
        std::vector<std::string> names;
        engine::Node* parent = tab.missionCellParent.Get();
        for (std::size_t i = 0; i < parent->ChildCount(); ++i)
            names.push_back(parent->GetChild(i)->Name());
        return names;
    }
    // Finds a made row by its master mission's id, passing over empty entries. Null means that the
    // tab has no such row, and the change test waits for exactly that.
    static MissionCellPresenter* Row(const MissionTabPresenter& tab, std::int64_t id) {
        for (const auto& cell : tab.MissionCellPresenterList())
            if (cell && cell->MasterMission()->Id() == id) return cell.Get();
        return nullptr;
    }
    // A missing component counts as not shown. Only the node's own flag is read, so a hidden
    // ancestor makes no difference.
    static bool Shown(engine::Component* c) { return c && c->GetNode()->ActiveSelf(); }
};

TEST_F(MissionTabs, EachTabMakesItsRowsNamesThemAndOrdersThemAmongTheirSiblings) {
    Open();
    // Player-row tabs: only the player's missions; no monthly row, no monthly cell.
    auto* normal = MakeTab<MissionNormalPresenter>();
    // 301 comes from the fixture world and 302 from Open; both have a player row, which this tab
    // asks for.
    EXPECT_EQ(Names(*normal),
              (std::vector<std::string>{"missionCellOriginalPresenter_MissionId_301",
                                        "missionCellOriginalPresenter_MissionId_302"}));
    EXPECT_TRUE(MakeTab<MissionMonthlyPresenter>()->MissionCellPresenterList().empty());
    // The template serves only to be copied and must not be seen as a row itself.
    EXPECT_FALSE(normal->missionCellOriginalPresenter->GetNode()->ActiveSelf());

    // Master tabs: every master row whatever the player's state. Claimable moved to 0, open to
    // 1, received to 2, one after another, each move shifting the rest.
    auto* achievement = MakeTab<MissionAchievementPresenter>();
    // 110, 112 and 115 end at indexes 0, 1 and 2 as claimable, open and received. Rows placed at
    // the front before them are pushed behind, which is why 102, 101 and 103 follow out of id
    // order. From 104 on, the rest keep ascending ids. 118 and 119 are present here, although the
    // newer mission screen hides them.
    std::vector<std::string> expected;
    for (int id : {110, 112, 115, 102, 101, 103, 104, 105, 106, 107, 108, 109, 111, 113, 114, 116,
                   117, 118, 119})
        expected.push_back("_MissionId_" + std::to_string(id));
    EXPECT_EQ(Names(*achievement), expected);
    EXPECT_EQ(Names(*MakeTab<MissionSymbolPresenter>()),
              (std::vector<std::string>{"missionCellOriginalPresenter_MissionId_201",
                                        "missionCellOriginalPresenter_MissionId_202",
                                        "missionCellOriginalPresenter_MissionId_203"}));
    // Events: cleared and received to 0, cleared to 1, received to 2.
    EXPECT_EQ(Names(*MakeTab<MissionEventPresenter>()),
              (std::vector<std::string>{"missionCellOriginalPresenter_MissionId_501",
                                        "missionCellOriginalPresenter_MissionId_503",
                                        "missionCellOriginalPresenter_MissionId_502"}));
}

TEST_F(MissionTabs, ARowCountsItsProgressByTypeAndDrawsItsReward) {
    Open();
    auto* tab = MakeTab<MissionAchievementPresenter>();
    // The text and the gauge are checked separately, because the fill is the count divided by the
    // goal: 8 of 10 gives 0.8 and 2 of 3 gives about 0.667.
    struct Case {
        std::int64_t id;
        const char* progress;
        float fill;
    };
    // Rank 12 of 10 is shown as 10; album counts come from the mission's own record row, so
    // the unit album (106, no record row) counts 0 here.
    for (Case c :
         {Case{101, "10 / 10", 1.0f}, Case{102, "1 / 1", 1.0f}, Case{104, "3 / 3", 1.0f},
          Case{105, "0 / 1", 0.0f}, Case{106, "0 / 5", 0.0f}, Case{109, "8 / 10", 0.8f},
          Case{113, "0 / 100", 0.0f}, Case{114, "2 / 3", 2.0f / 3.0f}, Case{117, "0 / 1", 0.0f}}) {
        SCOPED_TRACE(c.id);
        auto* row = Row(*tab, c.id);
        // A missing row ends the test here, before the null pointer would be read in the lines
        // below.
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->progressText->GetText(), c.progress);
        // Compared within a small tolerance, since a fraction such as 2 / 3 has no exact float
        // value.
        EXPECT_NEAR(row->progressGauge->FillAmount(), c.fill, 1e-5f);
    }
    auto* rank = Row(*tab, 101);
    EXPECT_EQ(rank->missionNameText->GetText(), "段位を上げよう");
    // The quantity appears twice, once after the reward's name and once alone beside the icon.
    EXPECT_EQ(rank->rewardNameText->GetText(), "報酬：幻金石 × 50");
    EXPECT_EQ(rank->itemCountText->GetText(), "×50");
    // Searching backwards from position 0 can match only at the very start, so this checks the
    // prefix and leaves the rest of the condition open.
    EXPECT_EQ(rank->conditionText->GetText().rfind("条件：", 0), 0u);
    EXPECT_TRUE(rank->itemIcon->ActiveSelf());
    EXPECT_FALSE(rank->characterIcon->ActiveSelf());
    // No change button outside the normal and monthly tabs; a received row shows its mark.
    EXPECT_FALSE(Shown(rank->changeButton.Get()));
    EXPECT_TRUE(Row(*tab, 102)->clearMark->ActiveSelf());
    EXPECT_FALSE(Shown(Row(*tab, 102)->receiveButton.Get()));
    EXPECT_TRUE(Shown(Row(*tab, 103)->receiveButton.Get()));
    // 101 counts 10 / 10 and still has no receive button on this tab, so a full count alone does
    // not make a row claimable here.
    EXPECT_FALSE(Shown(Row(*tab, 101)->receiveButton.Get()));

    // A character reward on the symbol tab draws neither icon.
    auto* symbol = Row(*MakeTab<MissionSymbolPresenter>(), 202);
    EXPECT_FALSE(symbol->itemIcon->ActiveSelf());
    EXPECT_FALSE(symbol->characterIcon->ActiveSelf());
}

TEST_F(MissionTabs, TheNormalTabClaimsThroughTheServerAndChangesAMissionAway) {
    Open();
    auto* tab = MakeTab<MissionNormalPresenter>();
    auto* done = Row(*tab, 301);
    ASSERT_TRUE(Shown(done->receiveButton.Get()));
    EXPECT_FALSE(Shown(done->changeButton.Get()));  // cleared: nothing left to change
    // Calls the row's handler directly, so the test does not depend on where the hand-made nodes
    // lie on the screen.
    done->OnForceClickReceive();
    Answer("任務報酬", "今日の修行の報酬として\n\n霊薬（小）×1をプレゼントボックスに送りました。");
    ASSERT_EQ(server->CallsOf("ReceiveMissionReward").size(), 1u);
    EXPECT_EQ(server->CallsOf("ReceiveMissionReward")[0].Data().At("MissionId").AsInteger(), 301);
    // The same row pointer is read after the claim: the row is redrawn in place and not made anew.
    client->StepFrames(2);
    EXPECT_FALSE(Shown(done->receiveButton.Get()));
    EXPECT_TRUE(done->clearMark->ActiveSelf());

    auto* open = Row(*tab, 302);
    // An open mission is the opposite of 301 above: it can be changed, and white means that the
    // button is ready.
    ASSERT_TRUE(Shown(open->changeButton.Get()));
    EXPECT_EQ(open->changeButtonImage->GetColor(), engine::Color::White());
    open->OnForceClickChange();
    // The row is looked up again in every check, because a successful change removes it and an old
    // pointer would no longer be good to read.
    ASSERT_TRUE(client->RunUntil([&] { return Row(*tab, 302) == nullptr; }, kPatientFrames));
    ASSERT_EQ(server->CallsOf("UpdateNormalMission").size(), 1u);
    EXPECT_EQ(server->CallsOf("UpdateNormalMission")[0].Data().At("MissionId").AsInteger(), 302);
    // Names looks at nodes and Row at presenters, so the tree gets two more frames to drop the
    // removed row's node before the last check. No other mission takes its place.
    client->StepFrames(2);
    EXPECT_EQ(Names(*tab),
              (std::vector<std::string>{"missionCellOriginalPresenter_MissionId_301"}));
}

TEST_F(MissionTabs, TheChangeButtonWaitsUntilMissionsCanBeChangedAgain) {
    Open();
    const auto& culture = Vornex::CultureInfo::InvariantCulture();
    // Writes the date from which missions may be changed again, relative to the server's clock,
    // into the client's own user row. The text has whole seconds, so a fraction is dropped and the
    // date can lie up to a second earlier than asked for.
    auto setChangeable = [&](double secondsFromNow) {
        UserBasicInfoRepository::GetCurrentUser()->ReadStored(engine::JsonDict{
            {"updatableMissionDate", Vornex::ServerTime::Now()
                                         .AddSeconds(secondsFromNow)
                                         .ToString("yyyy/MM/dd HH:mm:ss", culture)}});
    };
    setChangeable(90);
    EXPECT_TRUE(MissionNormalPresenter::IsMissionChanging());
    // The tab is made while the wait is on, so its row is drawn from the start with the disabled
    // colour and without a change task.
    auto* tab = MakeTab<MissionNormalPresenter>();
    auto* open = Row(*tab, 302);
    EXPECT_EQ(open->changeButtonImage->GetColor(), GameColor::DisableButtonColor);
    EXPECT_FALSE(open->ChangeTaskRunning());
    // The button looks disabled but its handler can still be called. The handler itself must hold
    // the change back, and ten frames give a wrong call time to reach the server.
    open->OnForceClickChange();
    client->StepFrames(10);
    EXPECT_TRUE(server->CallsOf("UpdateNormalMission").empty());

    // A date passed is no longer waited for, however far back; a whole day ahead still is.
    for (double seconds : {-90.0, -86400.0}) {
        // Exactly one day is the telling case: its hours, minutes and seconds are all zero, so a
        // test of those parts alone would see no difference in either direction. The sign of the
        // whole span decides.
        setChangeable(seconds);
        EXPECT_FALSE(MissionNormalPresenter::IsMissionChanging()) << seconds;
    }
    setChangeable(86400);
    EXPECT_TRUE(MissionNormalPresenter::IsMissionChanging());
    // The row made during the wait is still the one under test: it must notice by itself that the
    // date has passed, turn white and start its change task without the tab being made again.
    setChangeable(-1);
    client->StepFrames(2);
    EXPECT_EQ(open->changeButtonImage->GetColor(), engine::Color::White());
    EXPECT_TRUE(open->ChangeTaskRunning());
}

}  // namespace
