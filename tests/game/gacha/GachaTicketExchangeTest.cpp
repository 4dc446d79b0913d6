// The character exchange by ticket over the fake server: from the ticket gacha's ticket button
// through the ticket list, the character choice and the question to the exchange's performance.
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/user/UserPresentBoxRepository.h"
#include "game/gacha/result/GachaResultGetCharacterPhasePresenter.h"
#include "game/gacha/result/GachaStateProcessor.h"
#include "game/gacha/ticket/TicketGacha_CharacterSelectPresenter.h"
#include "game/gacha/ticket/TicketGacha_GetCharacterConfirmationPopPresenter.h"
#include "game/gacha/ticket/TicketGacha_TicketSelectPresenter.h"
#include "game/scenario/FirstTimeScenarioPresenter.h"
#include "tests/game/gacha/GachaFixture.h"
#include "tests/support/DrawOrder.h"

namespace gacha_test {
namespace {

using Tarvik::TicketGacha_CharacterSelectPresenter;
using Tarvik::TicketGacha_GetCharacterConfirmationPopPresenter;
using Tarvik::TicketGacha_TicketSelectPresenter;
using Ids = std::vector<std::int64_t>;

// Exchange tickets of the fixture account: 2201 (held 1; rows 2211 -> 1012, new UltraRare with
// a first-time scene, 2212 -> 1004, 2213 -> 1008), 2202 (held 0; one row), 2203 (held 1; no rows).
constexpr std::int64_t kTicket = 2201, kTicketNoneHeld = 2202, kTicketWithoutRows = 2203;
// The gacha whose page shows the ticket button; every test here starts from it.
constexpr std::int64_t kTicketGacha = 104;

// The helpers follow the player's path: OpenTickets, then OpenCharacters, then Confirm, each
// tapping the screen before it and waiting for the next. Each returns null when its screen does
// not come, so a test asserts the pointer before using it.
class GachaTicketExchangeTest : public GachaFixture {
protected:
    void SetUp() override {
        LogIn();
        // A failed ASSERT inside LogIn only leaves LogIn. Without this line the set-up would go on
        // and open the lobby with nobody logged in.
        if (HasFatalFailure()) return;
        OpenLobby(kTicketGacha);
    }
    // Waits until the named screen is in front and no change of level is running, as a presenter
    // looked up in the middle of a change could belong to the screen being left. Returns null when
    // the frames run out.
    template <class P>
    P* Top(const char* screen) {
        if (!client->RunUntil(
                [&] {
                    return client->CurrentScreen() == screen &&
                           !Vornex::LevelManager::IsTransitioningLevel();
                },
                kPatientFrames))
            return nullptr;
        // Two more frames let the new screen settle before it is read or tapped.
        client->StepFrames(2);
        return Vornex::LevelManager::ForefrontLevel()->FindPresenter<P>();
    }
    TicketGacha_TicketSelectPresenter* OpenTickets() {
        Tap(Rare()->ticketButton.Get());
        return Top<TicketGacha_TicketSelectPresenter>("GachaTicketSelect");
    }
    TicketGacha_CharacterSelectPresenter* OpenCharacters(std::int64_t ticket) {
        auto* list = OpenTickets();
        if (!list) return nullptr;
        // A ticket that is not in the list is never tapped, so the wait below runs out and the
        // caller gets null.
        for (auto& cell : list->Cells())
            if (cell->UserItem()->ItemId() == ticket) Tap(cell->useItemButton.Get());
        return Top<TicketGacha_CharacterSelectPresenter>("GachaTicketCharacterSelect");
    }
    TicketGacha_GetCharacterConfirmationPopPresenter* Confirm(
        TicketGacha_CharacterSelectPresenter* select) {
        Tap(select->doneButton.Get());
        return Top<TicketGacha_GetCharacterConfirmationPopPresenter>("GachaTicketConfirmPop");
    }
    // Reads the character from the cell's ticket row. An index past the end throws instead of
    // reading stray memory.
    static std::int64_t CellCharacter(const TicketGacha_CharacterSelectPresenter& select,
                                      std::size_t i) {
        return select.Cells().at(i)->MasterExchangeTicket()->CharacterId();
    }
    // The cursor is a single node that is hung under the chosen cell, so its parent tells which
    // cell is chosen. It also has to be in sight.
    static bool CursorOn(const TicketGacha_CharacterSelectPresenter& select, std::size_t i) {
        return select.SelectedCursor()->Parent() == select.Cells().at(i)->GetNode() &&
               select.SelectedCursor()->ActiveInHierarchy();
    }
    // Gives the places in the drawing order that the node and what lies under it take up; an empty
    // list means that nothing of it is drawn.
    std::vector<std::size_t> DrawnUnder(const engine::Node& node) {
        return tarvik_test::DrawnUnder(client->Runtime(), node);
    }
    // A pop-up's shade covers its whole canvas and is drawn over every graphic of the screen
    // it stands on, which stays in sight, and under the pop-up's window.
    void ExpectShadedOver(const engine::Node& pop, const engine::Node& below) {
        const engine::Node* shade = pop.Find("blocker");
        ASSERT_NE(shade, nullptr) << pop.Name();
        ASSERT_TRUE(shade->ActiveInHierarchy());
        EXPECT_GE(shade->GetComponent<engine::Graphic>()->GetColor().a, 0.5f);
        // The shade is compared corner by corner with the pop-up's own root, with half a unit
        // allowed for rounding. A shade of the right size in the wrong place would fail too.
        const auto covered = pop.GetComponent<engine::RectTransform>()->GetWorldCorners();
        const auto shaded = shade->GetComponent<engine::RectTransform>()->GetWorldCorners();
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_NEAR(shaded[i].x, covered[i].x, 0.5f) << i;
            EXPECT_NEAR(shaded[i].y, covered[i].y, 0.5f) << i;
        }
        const auto shadePlace = DrawnUnder(*shade);
        const auto screen = DrawnUnder(below);
        const auto window = DrawnUnder(*pop.Find("window"));
        // Exactly one place: with none the shade would not be seen, and the comparisons below
        // would have nothing to read.
        ASSERT_EQ(shadePlace.size(), 1u) << "the shade is not drawn";
        ASSERT_FALSE(screen.empty()) << below.Name() << " is out of sight under " << pop.Name();
        ASSERT_FALSE(window.empty());
        // The last place of the screen below must come before the shade, and the shade before the
        // first place of the window. Places 0 to 40, 41, and 42 onwards would pass.
        EXPECT_LT(screen.back(), shadePlace[0]) << below.Name() << " is drawn over the shade";
        EXPECT_LT(shadePlace[0], window.front()) << "the shade is drawn over the window";
    }
    // Collects the row id sent with each exchange, in call order. An empty list therefore also
    // means that nothing was sent.
    std::vector<engine::JsonValue> ExchangeCalls() const {
        std::vector<engine::JsonValue> ids;
        for (auto& call : server->CallsOf("ExchangeCharacter"))
            ids.push_back(*call.Data().Find("ExchangeTicketId"));
        return ids;
    }
};

TEST_F(GachaTicketExchangeTest, TheListHoldsEveryExchangeTicketHeldInItemOrder) {
    auto* list = OpenTickets();
    ASSERT_NE(list, nullptr);
    std::vector<std::string> names, quantities;
    for (auto& cell : list->Cells()) {
        names.push_back(cell->GetNode()->Name());
        quantities.push_back(cell->itemQuantity->GetText());
        EXPECT_TRUE(cell->GetNode()->ActiveInHierarchy());
    }
    // A row of 0 is listed with its 0; the gacha's own exchange ticket (no consumption item) is
    // not.
    EXPECT_EQ(names, (std::vector<std::string>{"TicketItemCell_2201", "TicketItemCell_2202",
                                               "TicketItemCell_2203"}));
    EXPECT_EQ(quantities, (std::vector<std::string>{"1", "0", "1"}));
    EXPECT_EQ(list->Cells()[0]->itemName->GetText(), "星4交換チケット");
    // The cell the list is built from stays switched off, or it would show up as an extra, empty
    // ticket.
    EXPECT_FALSE(list->itemCell->GetNode()->ActiveSelf());
    EXPECT_FALSE(list->emptyText->GetNode()->ActiveSelf());
    Tap(list->closeButton.Get());
    ASSERT_TRUE(Ready("Gacha"));
    // Closing has to take the list's level away, not just hide it.
    EXPECT_EQ(Vornex::LevelManager::SubLevelCount(), 0);
}

TEST_F(GachaTicketExchangeTest, TheListAndTheQuestionStandShadedOverTheScreenTheyOpenFrom) {
    // Held before the list opens, because the front level is another one afterwards.
    engine::Ref<engine::Node> lobby(Vornex::LevelManager::ForefrontLevel()->View());
    auto* list = OpenTickets();
    ASSERT_NE(list, nullptr);
    // The lobby must still exist under the list; it is read as the screen below.
    ASSERT_TRUE(lobby);
    engine::Ref<engine::Node> listView(Vornex::LevelManager::ForefrontLevel()->View());
    ExpectShadedOver(*listView, *lobby);

    Tap(list->Cells().at(0)->useItemButton.Get());
    auto* select = Top<TicketGacha_CharacterSelectPresenter>("GachaTicketCharacterSelect");
    ASSERT_NE(select, nullptr);
    engine::Ref<engine::Node> choice(Vornex::LevelManager::ForefrontLevel()->View());
    auto* pop = Confirm(select);
    ASSERT_NE(pop, nullptr);
    // The question stands over the choice, the list hidden under it.
    ExpectShadedOver(*Vornex::LevelManager::ForefrontLevel()->View(), *choice);
    // The list's view is hidden while the choice and the question are up, so none of it is drawn
    // between them.
    EXPECT_TRUE(DrawnUnder(*listView).empty());
}

TEST_F(GachaTicketExchangeTest, TheChoiceStartsOnTheFirstRowAndFollowsTheTappedCell) {
    auto* select = OpenCharacters(kTicket);
    ASSERT_NE(select, nullptr);
    ASSERT_EQ(select->Cells().size(), 3u);
    EXPECT_EQ(
        (Ids{CellCharacter(*select, 0), CellCharacter(*select, 1), CellCharacter(*select, 2)}),
        (Ids{1012, 1004, 1008}));
    EXPECT_EQ(select->CurrentSelectTicket()->Id(), 2211);
    EXPECT_TRUE(CursorOn(*select, 0));
    // Copied, as the text itself changes when another cell is tapped.
    const std::string first = select->unitDetailPresenter->weaponNameText->GetText();
    EXPECT_EQ(first, "暁の聖騎士");

    Tap(select->Cells()[1]->characterButton.Get());
    client->StepFrames(2);
    // Three things must move together on a tap: the chosen row, the cursor and the detail panel.
    EXPECT_EQ(select->CurrentSelectTicket()->Id(), 2212);
    EXPECT_TRUE(CursorOn(*select, 1));
    EXPECT_EQ(select->unitDetailPresenter->weaponNameText->GetText(), "星詠みの巫女");
    // The rarity marks of an UltraRare cell: the fourth only.
    auto& marks = select->Cells()[1]->rarityImageList;
    // The fourth mark has index 3; the others must be off and not merely covered.
    for (std::size_t i = 0; i < marks.size(); ++i) EXPECT_EQ(marks[i]->ActiveSelf(), i == 3) << i;

    Tap(select->closeButton.Get());
    ASSERT_NE(Top<TicketGacha_TicketSelectPresenter>("GachaTicketSelect"), nullptr);
}

// Ticket 2203 is held but has no exchange rows, so there is no first row to start on. The choice
// has to stand with a null selection and a hidden cursor, and its button must do nothing.
TEST_F(GachaTicketExchangeTest, ATicketWithoutRowsOffersNothingToExchange) {
    auto* select = OpenCharacters(kTicketWithoutRows);
    ASSERT_NE(select, nullptr);
    EXPECT_TRUE(select->Cells().empty());
    EXPECT_EQ(select->CurrentSelectTicket(), nullptr);
    EXPECT_FALSE(select->SelectedCursor()->ActiveSelf());
    Tap(select->doneButton.Get());
    // There is no event to wait for when nothing should happen, so a fixed 30 frames gives a wrong
    // question time to appear.
    client->StepFrames(30);
    EXPECT_EQ(client->CurrentScreen(), "GachaTicketCharacterSelect");
    EXPECT_TRUE(ExchangeCalls().empty());
}

TEST_F(GachaTicketExchangeTest, NoLeavesTheChoiceStanding) {
    // A ticket with none held can still be followed as far as the question, so this also shows
    // that the count does not bar the way there.
    auto* select = OpenCharacters(kTicketNoneHeld);
    ASSERT_NE(select, nullptr);
    auto* pop = Confirm(select);
    ASSERT_NE(pop, nullptr);
    // 2214 is the only row of ticket 2202.
    EXPECT_EQ(pop->ExchangeTicket()->Id(), 2214);
    EXPECT_TRUE(select->GetNode()->ActiveInHierarchy());  // the question stands over the choice
    Tap(pop->noButton.Get());
    ASSERT_NE(Top<TicketGacha_CharacterSelectPresenter>("GachaTicketCharacterSelect"), nullptr);
    EXPECT_TRUE(ExchangeCalls().empty());
}

// The whole path with a character who is new and has a first-time scene, which is the longest the
// performance can take: one call to the server, the reveal, the scene, and then every exchange
// screen closed at once.
TEST_F(GachaTicketExchangeTest, YesExchangesTheChosenRowAndThePerformanceClosesTheExchange) {
    auto* select = OpenCharacters(kTicket);
    ASSERT_NE(select, nullptr);
    auto* pop = Confirm(select);
    ASSERT_NE(pop, nullptr);
    EXPECT_EQ(pop->messageText->GetText(), "レオン\nと交換しますか？");
    Tap(pop->yesButton.Get());

    // The performance of one new character: its reveal, its first-time scene, then back.
    auto* result = Result();
    ASSERT_NE(result, nullptr);
    auto calls = ExchangeCalls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].AsInteger(), 2211);  // the row's id, not the item's or the character's
    auto* info = result->Information();
    // The performance is shared with the draws, so its information has to mark this one as an
    // exchange of a single character, neither a ten-draw nor an ex gacha.
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->IsOnce());
    EXPECT_TRUE(info->IsExchange());
    EXPECT_FALSE(info->IsExGacha());
    ASSERT_EQ(info->ResultCharacterTupleList().size(), 1u);
    EXPECT_EQ(info->ResultCharacterTupleList()[0].first->Id(), 1012);
    EXPECT_TRUE(info->ResultCharacterTupleList()[0].second);
    // The one ticket is gone on both sides, so the client took over the server's new count.
    EXPECT_EQ(Held(kTicket), 0);
    EXPECT_EQ(ServerHeld(kTicket), 0);

    auto* view = Top<Tarvik::GachaResultGetCharacterPhasePresenter>("GachaResult");
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->skipButton->GetNode()->ActiveInHierarchy());
    // The scene opens by itself in front of the result. The performance stays under it until the
    // scene is ended.
    auto* scene = Top<Tarvik::FirstTimeScenarioPresenter>("ScenarioFirstTime");
    ASSERT_NE(scene, nullptr);
    scene->EndSequence();

    // Every exchange screen closes with the performance: the lobby alone again.
    ASSERT_TRUE(client->RunUntil(
        [] {
            return Vornex::LevelManager::CurrentStateName() == "Gacha" &&
                   Vornex::LevelManager::SubLevelCount() == 0 &&
                   !Vornex::LevelManager::IsTransitioningLevel();
        },
        kPatientFrames));
    // The exchange also leaves a present tied to character 1012. The client's present box has to
    // hold it by the time the lobby is back.
    bool sent = false;
    for (auto& present : Tarvik::UserPresentBoxRepository::FindAll())
        if (present->RelationMasterId() == 1012) sent = true;
    EXPECT_TRUE(sent);
}

// Only the server's count is set to 0. The client still believes it has the ticket, so it lets the
// exchange be sent and the refusal has to come back from the server.
TEST_F(GachaTicketExchangeTest, ARefusedExchangeGivesTheChoiceBack) {
    // The server no longer counts the ticket the client still lists.
    server->EditWorld([](engine::JsonDict& world) {
        auto& rows = *world.Find("tables")->AsDict()->Find("userItem")->AsList();
        for (auto& row : rows)
            if (row.AsDict()->Find("itemId")->AsInteger() == kTicket)
                row.AsDict()->Set("quantity", 0);
    });
    auto* select = OpenCharacters(kTicket);
    ASSERT_NE(select, nullptr);
    auto* pop = Confirm(select);
    ASSERT_NE(pop, nullptr);
    Tap(pop->yesButton.Get());
    EXPECT_EQ(DialogMessage(), "アイテムが不足しています");
    Answer();
    // Long enough for a follow-up dialog or a change of screen to show itself, should the refusal
    // wrongly lead to one.
    client->StepFrames(300);
    // On failure the message names the dialog, the screen and the number of calls, since a dialog
    // left over could come from several places.
    if (auto* left = client->TopDialog())
        FAIL() << "left open: " << tarvik_test::ClientHarness::TitleOf(*left) << " / "
               << tarvik_test::ClientHarness::MessageOf(*left) << " / " << client->CurrentScreen()
               << " calls " << ExchangeCalls().size() << " dialogs "
               << engine::FindObjectsOfType<Vornex::AlertDialog>().size();
    client->StepFrames(2);
    EXPECT_EQ(client->CurrentScreen(), "GachaTicketConfirmPop");
    // The question stays in use after the refusal, in front of a choice that is still showing.
    EXPECT_FALSE(pop->IsUseless());
    EXPECT_TRUE(select->GetNode()->ActiveInHierarchy());
    // Tapping No proves that input came back and that the question can still be closed.
    Tap(pop->noButton.Get());
    ASSERT_NE(Top<TicketGacha_CharacterSelectPresenter>("GachaTicketCharacterSelect"), nullptr);
}

}  // namespace
}  // namespace gacha_test
