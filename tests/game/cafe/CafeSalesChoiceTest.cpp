// Choosing and starting an outing: the released places with their reward previews, the start
// pop-up, StartSales once through the retry call, the reminders, the bus departure and the
// working screen after it; a refusal keeps the pop-up.
#include <algorithm>

#include "engine/core/Node.h"
#include "engine/ui/Image.h"
#include "game/api/TarvikHttpClient.h"
#include "game/cafe/CafeSalesPresenter.h"
#include "game/cafe/CafeSalesSelectPresenters.h"
#include "game/cafe/CafeSalesWorkingPresenter.h"
#include "tests/game/cafe/CafeFixture.h"

namespace {

using Tarvik::CafeSalesSelectPlaceNodePresenter;
using Tarvik::CafeSalesSelectPlacePresenter;
using Tarvik::CafeSalesStartPopupPresenter;
using Tarvik::LevelState;

class CafeSalesChoice : public tarvik_test::CafeFixture {
protected:
    // The place list of a kind, reached as the player reaches it.
    CafeSalesSelectPlacePresenter* OpenPlaces(int kind) {
        if (!Push(LevelState::Cafe) || !Push(LevelState::CafeSalesTop)) return nullptr;
        auto* top = Anywhere<Tarvik::CafeSalesPresenter>();
        TapButton(top->salesButton.Get());
        if (!OnScreen("CafeSalesSelectCategory")) return nullptr;
        auto* kinds = Presenter<Tarvik::CafeSalesSelectCategoryPresenter>();
        engine::Button* buttons[] = {kinds->categoryButton01.Get(), kinds->categoryButton02.Get(),
                                     kinds->categoryButton03.Get()};
        TapButton(buttons[kind - 1]);
        if (!OnScreen("CafeSalesSelectPlace")) return nullptr;
        return Presenter<CafeSalesSelectPlacePresenter>();
    }
    CafeSalesStartPopupPresenter* OpenStart(std::int64_t placeId) {
        auto* list = OpenPlaces(placeId / 100);
        if (!list) return nullptr;
        for (auto* entry : list->Entries())
            if (entry->masterPlace && entry->masterPlace->Id() == placeId)
                TapButton(entry->button.Get());
        if (!OnScreen("CafeSalesStartPopup")) return nullptr;
        return Presenter<CafeSalesStartPopupPresenter>();
    }
    static std::vector<std::string> Icons(CafeSalesSelectPlaceNodePresenter* entry) {
        std::vector<std::string> icons;
        engine::Node* row = entry->rewardNode->Parent();
        for (std::size_t i = 0; i < row->ChildCount(); ++i) {
            engine::Node* copy = row->GetChild(i);
            if (!copy->ActiveSelf()) continue;
            icons.push_back(copy->Name() + "=" +
                            copy->GetChild(0)->GetComponent<engine::Image>()->Sprite());
        }
        return icons;
    }
};

TEST_F(CafeSalesChoice, TheKindListsItsReleasedPlacesWithTheirRewards) {
    CafeSalesSelectPlacePresenter* list = OpenPlaces(1);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->category->GetText(), "1時間の\n握手会だ");
    std::vector<std::int64_t> places;
    for (auto* entry : list->Entries()) places.push_back(entry->masterPlace->Id());
    // 103 needs stage 201, entered and not cleared; 102 needs the cleared 101.
    EXPECT_EQ(places, (std::vector<std::int64_t>{101, 102}));
    auto entries = list->Entries();
    EXPECT_EQ(entries[0]->GetNode()->Name(), "Place101");
    EXPECT_EQ(entries[0]->placeNameText->GetText(), "駅前広場");
    // The experience first (as the EXP icon), then by drop rate, each item once, five at most.
    EXPECT_EQ(Icons(entries[0]),
              (std::vector<std::string>{"item80201=Icon/item_80101", "item2001=Icon/item_2001",
                                        "item30103=Icon/item_30103", "item2003=Icon/item_2003",
                                        "item2004=Icon/item_2004"}));
    // A reward naming an item the master table lacks is left out.
    EXPECT_EQ(Icons(entries[1]),
              (std::vector<std::string>{"item80201=Icon/item_80101", "item30101=Icon/item_30101"}));
}

TEST_F(CafeSalesChoice, ThePreviewTakesOneExperienceRowAndFiveItemsWithoutOne) {
    Tarvik::MasterCafeStaffSalesRewardRepository::DeleteAll();
    Tarvik::MasterCafeStaffSalesRewardRepository::Insert(Rows(*engine::Json::Parse(R"([
        {"id": 1, "cafeStaffSalesPlaceId": 7, "itemId": 2003, "itemDropRate": 1},
        {"id": 2, "cafeStaffSalesPlaceId": 7, "itemId": 80201, "itemDropRate": 5},
        {"id": 3, "cafeStaffSalesPlaceId": 7, "itemId": 80201, "itemDropRate": 90},
        {"id": 4, "cafeStaffSalesPlaceId": 8, "itemId": 2001, "itemDropRate": 10},
        {"id": 5, "cafeStaffSalesPlaceId": 8, "itemId": 2002, "itemDropRate": 60},
        {"id": 6, "cafeStaffSalesPlaceId": 8, "itemId": 2003, "itemDropRate": 50},
        {"id": 7, "cafeStaffSalesPlaceId": 8, "itemId": 2004, "itemDropRate": 40},
        {"id": 8, "cafeStaffSalesPlaceId": 8, "itemId": 30101, "itemDropRate": 30},
        {"id": 9, "cafeStaffSalesPlaceId": 8, "itemId": 30103, "itemDropRate": 20}
    ])")
                                                                   .AsList()));
    auto ids = [](std::int64_t place) {
        std::vector<std::int64_t> out;
        for (auto& row : CafeSalesSelectPlaceNodePresenter::PreviewRows(place))
            out.push_back(row->Id());
        return out;
    };
    EXPECT_EQ(ids(7), (std::vector<std::int64_t>{2, 1}));
    EXPECT_EQ(ids(8), (std::vector<std::int64_t>{5, 6, 7, 8, 9}));
    EXPECT_TRUE(ids(9).empty());
}

TEST_F(CafeSalesChoice, AKindWithoutReleasedPlacesShowsItsHeadingAndNoEntry) {
    Tarvik::MasterCafeStaffSalesPlaceRepository::DeleteById(301);
    CafeSalesSelectPlacePresenter* list = OpenPlaces(3);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->category->GetText(), "6時間の\nライブだ");
    EXPECT_TRUE(list->Entries().empty());
}

TEST_F(CafeSalesChoice, AStartSendsStartSalesOnceClosesTheChoiceAndTheBusLeaves) {
    CafeSalesStartPopupPresenter* pop = OpenStart(301);
    ASSERT_NE(pop, nullptr);
    EXPECT_EQ(pop->contentsText->GetText(), "内容：ライブ（6時間）\n会場：ドームシティ");
    Reminders().Clear();
    KeepServerClock();
    // Two quick presses: the loop listens again only once the call has ended.
    TapButton(pop->buttonYes.Get());
    TapButton(pop->buttonYes.Get());
    auto* top = Anywhere<Tarvik::CafeSalesPresenter>();
    ASSERT_TRUE(client->RunUntil([&] { return top->IsBusLeaving(); }, 3000));
    EXPECT_EQ(Sent("StartSales"), 1);
    EXPECT_EQ(ServerAccount("salesPlaceId"), 301);
    EXPECT_NEAR(ServerSecondsLeft(), 6 * 3600, 5);
    EXPECT_EQ(client->SubLevelCount(), 0);
    // The reminders are scheduled again for the new end.
    EXPECT_FALSE(Reminders().CallsOf("CancelAll").empty());
    // The working screen comes only after the departure.
    EXPECT_NE(client->CurrentScreen(), "CafeSalesWorking");
    ASSERT_TRUE(OnScreen("CafeSalesWorking"));
    EXPECT_FALSE(top->IsBusLeaving());
    EXPECT_TRUE(top->IsBusGone());
}

TEST_F(CafeSalesChoice, NoClosesThePopupBackToThePlaces) {
    CafeSalesStartPopupPresenter* pop = OpenStart(101);
    ASSERT_NE(pop, nullptr);
    TapButton(pop->buttonNo.Get());
    EXPECT_TRUE(OnScreen("CafeSalesSelectPlace"));
    EXPECT_EQ(Sent("StartSales"), 0);
}

TEST_F(CafeSalesChoice, ARefusedStartKeepsThePopupAndItsYesListensAgain) {
    CafeSalesStartPopupPresenter* pop = OpenStart(101);
    ASSERT_NE(pop, nullptr);
    tarvik_test::FakeGameServer::Fault refusal;
    refusal.kind = tarvik_test::FakeGameServer::FaultKind::ResultCode;
    refusal.resultCode = 38;  // an outing not yet collected
    server.InjectFault("StartSales", refusal);
    TapButton(pop->buttonYes.Get());
    ASSERT_NE(WaitForDialog(), nullptr);
    EXPECT_NE(TopMessage().find("営業を開始できません"), std::string::npos) << TopMessage();
    Answer(1);
    EXPECT_EQ(client->CurrentScreen(), "CafeSalesStartPopup");
    EXPECT_EQ(ServerAccount("salesPlaceId"), 0);
    KeepServerClock();
    TapButton(pop->buttonYes.Get());
    EXPECT_TRUE(client->RunUntil([&] { return ServerAccount("salesPlaceId") == 101; }, 3000));
}

// A reply without the account row would leave the table without the outing while the screens
// moved on: it is refused as unreadable, and the retry is judged by the server.
TEST_F(CafeSalesChoice, AReplyWithoutTheAccountRowLeavesThePopupAsItWas) {
    CafeSalesStartPopupPresenter* pop = OpenStart(101);
    ASSERT_NE(pop, nullptr);
    server.Handle("StartSales", [](const tarvik_test::FakeGameServer::Call&, engine::JsonDict&) {
        return tarvik_test::world_rows::Ok({{"userItem", engine::JsonList{}}});
    });
    TapButton(pop->buttonYes.Get());
    ASSERT_NE(WaitForDialog(), nullptr);
    EXPECT_EQ(TopMessage(), Tarvik::TarvikHttpClient::kRetryMessage);
    EXPECT_EQ(client->CurrentScreen(), "CafeSalesStartPopup");
    EXPECT_EQ(Tarvik::UserBasicInfoRepository::GetCurrentUser()->SalesPlaceId(), 0);
}

}  // namespace
