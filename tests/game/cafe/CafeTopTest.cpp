// "Cafe": opened from Home, the room and buttons of each outing state, the characters of
// distinct categories, and one voice per tap however often the room is drawn again.
#include <set>

#include "game/cafe/CafePresenter.h"
#include "game/home/HomePresenter.h"
#include "game/shell/core/enums/CustomEventName.h"
#include "tests/game/cafe/CafeFixture.h"

namespace {

using Tarvik::CafePresenter;
using Tarvik::LevelState;

// Keeps what the café tests share: a way to open the café over the current screen and a
// null-tolerant visibility check. The client and the outing data come from CafeFixture, so outings
// and owned characters have to be set before OpenCafe runs.
class CafeTop : public tarvik_test::CafeFixture {
protected:
    // Gives nullptr when the push fails, so each test asserts the result before using it. The five
    // frames after the push give the room time to draw itself.
    CafePresenter* OpenCafe() {
        if (!Push(LevelState::Cafe)) return nullptr;
        client->StepFrames(5);
        return Presenter<CafePresenter>();
    }
    // A null reference counts as not shown. A missing button therefore passes where it should be
    // hidden but fails in the one state that expects it.
    static bool Shown(engine::Component* c) { return c && c->GetNode()->ActiveInHierarchy(); }
    static bool Shown(engine::Node* n) { return n && n->ActiveInHierarchy(); }
};

TEST_F(CafeTop, HomesCafeButtonOpensTheCafe) {
    auto* home = Presenter<Tarvik::HomePresenter>();
    ASSERT_NE(home, nullptr);
    // The tap has to wait until Home has armed its buttons, up to the limit of 3000.
    client->RunUntil([&] { return home->ButtonsArmed(); }, 3000);
    TapButton(home->cafeButton.Get());
    EXPECT_TRUE(OnScreen("Cafe"));
}

TEST_F(CafeTop, EachOutingStateShowsItsButtonAndFigure) {
    struct Case {
        std::int64_t placeId;
        double secondsLeft;
        const char* state;
    };
    // Place 0 means no outing is set. The working case has 2 h 5 min 9.5 s left, and the text
    // check below compares only the prefix up to the tens of seconds, so 09 down to 00 all pass
    // while frames run.
    const Case cases[] = {
        {0, 0, "before"}, {101, 2 * 3600 + 5 * 60 + 9.5, "working"}, {101, 0, "ended"}};
    for (const Case& c : cases) {
        // A fresh client for each case keeps the outing of the previous one out of the room.
        StartClient();
        if (c.placeId) SetOuting(c.placeId, c.secondsLeft);
        CafePresenter* cafe = OpenCafe();
        ASSERT_NE(cafe, nullptr) << c.state;
        const std::string state = c.state;
        EXPECT_EQ(Shown(cafe->salesBeforeButton.Get()), state == "before") << c.state;
        EXPECT_EQ(Shown(cafe->salesWorkingButton.Get()), state == "working") << c.state;
        EXPECT_EQ(Shown(cafe->salesAfterButton.Get()), state == "ended") << c.state;
        EXPECT_EQ(Shown(cafe->salesCharacterBefore.Get()), state == "before") << c.state;
        EXPECT_EQ(Shown(cafe->salesCharacterWorking.Get()), state == "working") << c.state;
        EXPECT_EQ(Shown(cafe->salesCharacterAfter.Get()), state == "ended") << c.state;
        // No idol stands in the room while an outing runs or waits to be collected.
        for (auto& idol : cafe->cafeCharacterPresenter->idolList)
            EXPECT_EQ(Shown(idol.Get()), state == "before") << c.state;
        // The background has two states for three outing states: "Working" covers both a running
        // outing and one waiting to be collected.
        const auto bg = cafe->bgAnimator->GetCurrentAnimatorStateInfo(0);
        EXPECT_TRUE(bg.IsName(state == "before" ? "Default" : "Working")) << c.state;
        // The push's fade has taken its seconds off by now.
        if (state == "working")
            EXPECT_EQ(cafe->salesCharacterWorking->timeText->GetText().rfind("2時間05分0", 0), 0u)
                << cafe->salesCharacterWorking->timeText->GetText();
    }
}

TEST_F(CafeTop, TheCountdownStopsAtZeroAndTheWorkingButtonStillLeadsToTheSalesTop) {
    SetOuting(101, 3);
    CafePresenter* cafe = OpenCafe();
    ASSERT_NE(cafe, nullptr);
    // Thirty seconds go far past the three that were left, so a countdown without a floor would
    // show a negative time.
    Advance(30);
    client->StepFrames(2);
    EXPECT_EQ(cafe->salesCharacterWorking->timeText->GetText(), "0時間00分00秒");
    // Reaching zero on screen does not swap the buttons: the working one stays and must still
    // respond.
    EXPECT_TRUE(Shown(cafe->salesWorkingButton.Get()));
    TapButton(cafe->salesWorkingButton.Get());
    EXPECT_TRUE(OnScreen("CafeSalesTop"));
}

TEST_F(CafeTop, CharactersStandOnePerCategoryAtUpToFivePlaces) {
    CafePresenter* cafe = OpenCafe();
    ASSERT_NE(cafe, nullptr);
    const std::vector<std::int64_t> shown = cafe->cafeCharacterPresenter->ShownCharacterIds();
    ASSERT_FALSE(shown.empty());
    EXPECT_LE(shown.size(), 5u);
    std::set<std::int64_t> categories;
    for (std::int64_t id : shown)
        categories.insert(Tarvik::MasterCharacterRepository::FindById(id)->CharacterCategoryId());
    // A set drops repeats, so the sizes match only when no category occurs twice; five characters
    // with one shared category would give 4 against 5.
    EXPECT_EQ(categories.size(), shown.size());
}

TEST_F(CafeTop, EachShownPlaceHasFoodOnItsTable) {
    CafePresenter* cafe = OpenCafe();
    ASSERT_NE(cafe, nullptr);
    auto* food = cafe->cafeTopFoodPresenter.Get();
    // The two lists are parallel: index i pairs a table with the character place it belongs to, so
    // unequal lengths would make the loop meaningless.
    ASSERT_EQ(food->tableList.size(), food->tableCharacterlist.size());
    ASSERT_FALSE(food->tableList.empty());
    for (std::size_t i = 0; i < food->tableList.size(); ++i) {
        ASSERT_TRUE(food->tableList[i] && food->tableCharacterlist[i]) << i;
        EXPECT_EQ(food->tableList[i]->GetNode()->ActiveSelf(),
                  food->tableCharacterlist[i]->ActiveSelf())
            << i;
        // The dish is checked on hidden tables too, not just on those in view.
        const std::string dish = food->tableList[i]->Sprite();
        EXPECT_NE(std::find(food->foodList.begin(), food->foodList.end(), dish),
                  food->foodList.end())
            << dish;
    }
}

TEST_F(CafeTop, OwnedUnitsOfTwoCategoriesFillTwoPlaces) {
    // Keep two units of different categories, and nothing else.
    std::vector<std::int64_t> keep;
    std::set<std::int64_t> seen;
    for (const auto& group : Tarvik::UserCharacterGroupRepository::FindAll()) {
        auto master = group->MasterCharacter();
        if (!master || !master->IsUnit() || keep.size() == 2) continue;
        // insert reports false for a category already seen, so a second unit of the same category
        // is passed over.
        if (seen.insert(master->CharacterCategoryId()).second) keep.push_back(group->Id());
    }
    ASSERT_EQ(keep.size(), 2u);
    // The ids are collected first and deleted afterwards, so no row goes away while the groups are
    // being walked.
    std::vector<std::int64_t> drop;
    for (const auto& group : Tarvik::UserCharacterGroupRepository::FindAll())
        if (std::find(keep.begin(), keep.end(), group->Id()) == keep.end())
            drop.push_back(group->Id());
    for (std::int64_t id : drop) Tarvik::UserCharacterGroupRepository::DeleteById(id);
    CafePresenter* cafe = OpenCafe();
    ASSERT_NE(cafe, nullptr);
    EXPECT_EQ(cafe->cafeCharacterPresenter->ShownCharacterIds().size(), 2u);
    // Counts the places actually visible, apart from the id list, so both must agree on two.
    int places = 0;
    for (auto& place : cafe->cafeCharacterPresenter->unitList) places += Shown(place.Get()) ? 1 : 0;
    EXPECT_EQ(places, 2);
}

// The room is drawn again each time the café top comes back; a tap must still play one voice
// and count once, not once per drawing.
TEST_F(CafeTop, ATapOnAnIdolCountsOnceAfterTheRoomIsDrawnAgain) {
    CafePresenter* cafe = OpenCafe();
    ASSERT_NE(cafe, nullptr);
    // Each round covers the café and uncovers it again, so a tap handler added per drawing would
    // have piled up by the time of the tap.
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(Push(LevelState::CafeSalesTop));
        Vornex::LevelManager::PopLevel(true);
        ASSERT_TRUE(OnScreen("Cafe"));
        client->StepFrames(5);
    }
    auto& idol = cafe->cafeCharacterPresenter->idolList.front();
    ASSERT_TRUE(idol && idol->IsTapLoopRunning());
    // Taken just before the tap, so the check measures this one tap and not earlier events.
    const int before = EventCount(Tarvik::CustomEventName::CafeIdleTapCount);
    TapButton(idol->idolButton.Get());
    client->StepFrames(5);
    EXPECT_EQ(EventCount(Tarvik::CustomEventName::CafeIdleTapCount), before + 1);
    // The tap's event must be the last one sent, with the idol's name as its first parameter.
    const auto& sent = Tarvik::OfferwallHelper::SentEvents().back();
    EXPECT_EQ(sent.parameters.front(), Tarvik::CafeTopIdolController::IdolName(idol->idolId));
}

}  // namespace
