// The café dress-up over the fake server: the owned dresses, the preview on the three idols,
// ChangeDress on leaving only when the choice changed, and the back button's front screen.
#include <gtest/gtest.h>

#include "game/cafe/dressup/CafeIdolSkeleton.h"
#include "game/cafe/dressup/CafeSalesCharacterController.h"
#include "game/cafe/dressup/CafeSalesDressUpPresenter.h"
#include "game/shell/levels/common/CommonPresenter.h"
#include "game/shell/ui/presenter/IBackButtonHandler.h"
#include "tests/game/cafe/CafeResultFixture.h"

namespace tarvik_test {
namespace {

using Tarvik::CafeIdolSkeleton;
using Tarvik::CafeSalesDressUpItemNodePresenter;
using Tarvik::CafeSalesDressUpPresenter;
using Tarvik::LevelState;

// Taps in the list change just the preview; the choice goes to the server when the screen is left
// through the common header's back button. The tests therefore pick cells by dress id, leave, and
// then compare the ChangeDress calls with the dress stored on the server and in the client's
// table.
class CafeDressUpTest : public CafeResultFixture {
protected:
    // The common level's back button leaves the dress-up, as the game's does.
    void SetUp() override {
        // Runs first because it creates the client whose frames carry the coroutine below.
        CafeResultFixture::SetUp();
        engine::TaskHandle made = Vornex::LevelManager::Get().StartCoroutine(
            Vornex::LevelManager::CreateCommonLevel(Tarvik::LevelConfigFor(LevelState::Common)));
        // The outcome is not checked here; a common level that was never made shows up as a
        // failure in PressCommonBack.
        client->RunUntil([&] { return made.IsDone(); }, 2000);
    }
    CafeSalesDressUpPresenter* OpenDressUp() {
        OpenPopup(LevelState::CafeSalesDressUp);
        if (!OnScreen("CafeSalesDressUp")) return nullptr;
        client->StepFrames(5);
        return Presenter<CafeSalesDressUpPresenter>();
    }
    // Looks a cell up by its dress and not by its place in the list, so the tests do not depend on
    // the list's order.
    CafeSalesDressUpItemNodePresenter* Cell(CafeSalesDressUpPresenter* screen, std::int64_t dress) {
        for (const auto& cell : screen->Cells())
            if (cell && cell->ItemId() == dress) return cell.Get();
        ADD_FAILURE() << "no cell of dress " << dress;
        return nullptr;
    }
    void Leave() {
        PressCommonBack();
        // Leaving may include a round trip to the server, hence the generous frame limit. The
        // second wait lets the transition finish, so that the next screen can be opened straight
        // away. Neither wait reports a timeout; the checks after Leave do that.
        client->RunUntil([&] { return client->CurrentScreen() != "CafeSalesDressUp"; }, 20000);
        client->RunUntil([] { return !Vornex::LevelManager::IsTransitioningLevel(); }, 600);
    }
    // The header's back button, as its tap runs it.
    void PressCommonBack() {
        Vornex::LevelData* common = Vornex::LevelManager::CommonLevel();
        ASSERT_NE(common, nullptr);
        auto* header = common->FindPresenter<Tarvik::CommonPresenter>();
        ASSERT_NE(header, nullptr);
        header->StartCoroutine(header->BackProcess());
        client->StepFrames(2);
    }
    // Gives the name of the loaded skeleton, which the tests compare with the path built from idol
    // and dress. A missing player or skeleton gives an empty string, so the comparison fails and
    // nothing is dereferenced.
    static std::string Figure(Tarvik::SkeletonGraphicPlayer* player) {
        return player && player->SkeletonData() ? player->SkeletonData()->name : std::string();
    }
};

TEST_F(CafeDressUpTest, ADressChangedIsStoredOnLeaving) {
    CafeSalesDressUpPresenter* screen = OpenDressUp();
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->Cells().size(), 2u);
    EXPECT_EQ(screen->Cells()[0]->GetNode()->Name(), "ItemCell0");
    EXPECT_EQ(screen->SelectedDressId(), 70001);
    EXPECT_EQ(screen->dressName->GetText(), "カフェ制服");
    // Before any tap the preview wears the stored dress, 70001.
    EXPECT_EQ(Figure(screen->aoiSkeletonGraphicPlayer.Get()), CafeIdolSkeleton::Path(1312, 70001));

    TapButton(Cell(screen, 70002)->button.Get());
    EXPECT_EQ(screen->SelectedDressId(), 70002);
    EXPECT_EQ(screen->dressName->GetText(), "夏祭りの浴衣");
    EXPECT_EQ(screen->dressText->GetText(), "夏祭りに着ていく涼しげな浴衣");
    // One tap dresses the other idols as well: 1311 and 1313 both change to 70002.
    EXPECT_EQ(Figure(screen->gionSkeletonGraphicPlayer.Get()), CafeIdolSkeleton::Path(1311, 70002));
    EXPECT_EQ(Figure(screen->taimuSkeletonGraphicPlayer.Get()),
              CafeIdolSkeleton::Path(1313, 70002));
    EXPECT_TRUE(Cell(screen, 70002)->cursor->IsChildOf(Cell(screen, 70002)->self->GetNode()));

    Leave();
    // Exactly one call, made by leaving and not by the tap. Its result is then looked for on the
    // server and in the client's own row.
    ASSERT_EQ(server.CallsOf("ChangeDress").size(), 1u);
    EXPECT_EQ(server.CallsOf("ChangeDress").front().Data().At("ItemId").AsInteger(), 70002);
    EXPECT_EQ(ServerAccountInt("selectDressId"), 70002);
    EXPECT_EQ(Tarvik::UserBasicInfoRepository::GetCurrentUser()->SelectDressId(), 70002);
    EXPECT_EQ(client->CurrentScreen(), "Home");
}

TEST_F(CafeDressUpTest, LeavingWithTheWornDressMakesNoCall) {
    const struct {
        const char* name;
        std::vector<std::int64_t> taps;
    } cases[] = {
        {"no tap", {}},
        {"the worn one", {70001}},
        {"away and back", {70002, 70001}},
    };
    // All cases share one server and one client. No case may store a dress, so 70001 stays worn
    // for the next one, and the call list has to be empty after each.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CafeSalesDressUpPresenter* screen = OpenDressUp();
        ASSERT_NE(screen, nullptr);
        for (std::int64_t dress : c.taps) TapButton(Cell(screen, dress)->button.Get());
        Leave();
        EXPECT_TRUE(server.CallsOf("ChangeDress").empty());
        EXPECT_EQ(client->CurrentScreen(), "Home");
    }
}

TEST_F(CafeDressUpTest, SeveralTapsStoreOnlyTheLast) {
    // Added before the screen opens, so that the list is built with it: two dresses of the fixture
    // world and this one make three cells.
    SetItem(70003, 1);
    CafeSalesDressUpPresenter* screen = OpenDressUp();
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->Cells().size(), 3u);
    TapButton(Cell(screen, 70002)->button.Get());
    TapButton(Cell(screen, 70003)->button.Get());
    Leave();
    ASSERT_EQ(server.CallsOf("ChangeDress").size(), 1u);
    EXPECT_EQ(ServerAccountInt("selectDressId"), 70003);
}

TEST_F(CafeDressUpTest, APlayerWithoutDressesSeesAnEmptyList) {
    // SetItem keeps the row and sets its quantity to 0, so the list has to go by the quantity and
    // not by the row's existence.
    SetItem(70001, 0);
    SetItem(70002, 0);
    CafeSalesDressUpPresenter* screen = OpenDressUp();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->Cells().empty());
    // Leaving must also work with no cell to choose from, and without sending a dress.
    Leave();
    EXPECT_TRUE(server.CallsOf("ChangeDress").empty());
}

// The server refuses a dress the account does not hold; the worn one stays.
TEST_F(CafeDressUpTest, ADressNotHeldIsRefusedAndTheWornOneStays) {
    CafeSalesDressUpPresenter* screen = OpenDressUp();
    ASSERT_NE(screen, nullptr);
    TapButton(Cell(screen, 70002)->button.Get());
    SetItem(70002, 0);  // given away elsewhere meanwhile
    // SetItem has just copied the 0 to the client as well. Putting 1 back in the client's row
    // alone makes the two sides disagree, so the client still sends the dress and the refusal is
    // the server's.
    Tarvik::UserItemRepository::FindByItemId(70002)->SetQuantity(1);
    // Not Leave, which would wait for the screen to go away while the dialog holds it open.
    PressCommonBack();
    Vornex::AlertDialog* dialog = WaitForDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(ClientHarness::MessageOf(*dialog), "所持していない衣装です");
    client->PressDialogButton(1);
    EXPECT_EQ(ServerAccountInt("selectDressId"), 70001);
    EXPECT_EQ(Tarvik::UserBasicInfoRepository::GetCurrentUser()->SelectDressId(), 70001);
}

// A screen under the dress-up that serves the back button itself must not take it while the
// dress-up is in front: the choice is sent, not lost behind it.
class StandInSalesTop : public Tarvik::TarvikPresenter, public Tarvik::IBackButtonHandler {
    ENGINE_COMPONENT(StandInSalesTop)
public:
    // Counts the call and hands back an empty task, so a back press that reached it would do
    // nothing else.
    engine::Task OnClickBackButton() override {
        ++backs;
        return {};
    }
    int backs = 0;
};

TEST_F(CafeDressUpTest, TheBackButtonServesOnlyTheFrontScreen) {
    auto* home = Vornex::LevelManager::ForefrontLevel();
    ASSERT_NE(home, nullptr);
    // Sits on Home's view, directly under the dress-up, where a search for back button handlers
    // that went past the front screen would find it.
    auto* under = home->View()->AddComponent<StandInSalesTop>();
    CafeSalesDressUpPresenter* screen = OpenDressUp();
    ASSERT_NE(screen, nullptr);
    TapButton(Cell(screen, 70002)->button.Get());
    Leave();
    EXPECT_EQ(under->backs, 0);
    ASSERT_EQ(server.CallsOf("ChangeDress").size(), 1u);
    EXPECT_EQ(ServerAccountInt("selectDressId"), 70002);
    // The one back press both sent the dress and closed the pop-up.
    EXPECT_EQ(client->SubLevelCount(), 0);
}

TEST_F(CafeDressUpTest, IdolFiguresFollowTheWornDress) {
    auto* home = Vornex::LevelManager::ForefrontLevel();
    engine::Node* figure = engine::Node::Create("cafe_idol", home->View());
    figure->AddComponent<engine::RectTransform>();
    figure->AddComponent<engine::SkeletonGraphic>();
    auto* player = figure->AddComponent<Tarvik::SkeletonGraphicPlayer>();
    auto* idol = figure->AddComponent<Tarvik::CafeSalesCharacterController>();
    // Set before the first frame runs, so the controller already knows its idol when it picks a
    // figure.
    idol->idolId = 1312;
    client->StepFrames(2);
    EXPECT_EQ(Figure(player), CafeIdolSkeleton::Path(1312, 70001));
    SetAccount("selectDressId", 70002);  // as a ChangeDress reply writes it
    // No screen is reopened between the two checks: a single frame after the account row changes
    // is enough for the figure to follow.
    client->Step();
    EXPECT_EQ(Figure(player), CafeIdolSkeleton::Path(1312, 70002));
    EXPECT_EQ(idol->ShownDressId(), 70002);
}

}  // namespace
}  // namespace tarvik_test
