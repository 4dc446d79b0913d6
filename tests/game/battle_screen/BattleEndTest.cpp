// The end of a quest battle over the fake game server: the won battle's result call and the
// result screen with what the server answered, the pause pop's retire with and without the
// stamina refund, the continue paid with gems or refused for too few, and the result call's
// faults.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/json/Json.h"
#include "engine/ui/Image.h"
#include "framework/assets/AssetBundleRepository.h"
#include "framework/screens/AlertDialog.h"
#include "game/battle_screen/BattlePopups.h"
#include "game/battle_screen/result/BattleResultData.h"
#include "game/battle_screen/result/BattleResultPresenter.h"
#include "game/data/local/LocalDeviceRepositories.h"
#include "game/data/master/MasterCharacterRepository.h"
#include "game/data/user/UserBasicInfoRepository.h"
#include "game/data/user/UserItemRepository.h"
#include "game/data/user/UserStageRepository.h"
#include "game/shell/core/enums/AssetBundleCategoryType.h"
#include "game/shell/ui/presenter/MediatorBetweenBattleAndResult.h"
#include "tests/game/battle_screen/BattleOverServerFixture.h"

namespace {

using namespace Tarvik;
using battle_screen_test::BattleOverServer;
using Kind = tarvik_test::FakeGameServer::FaultKind;

// The one amulet the tests take into battle. The other fights start with an empty amulet list,
// which is why the pause pop's item icon is expected to be off there.
constexpr std::int64_t kExperienceAmulet = 10201;

// Reads the client's own table. An item with no row counts as 0, so a gain can be measured as a
// difference even for an item not held at the start.
std::int64_t Held(std::int64_t itemId) {
    auto row = UserItemRepository::FindByItemId(itemId);
    return row ? row->Quantity() : 0;
}

// The same question put to the fake server's world rather than the client's table, so a test can
// tell what the server applied from what the client took over. The first matching row wins, and an
// item without a row counts as 0.
std::int64_t WorldItem(const engine::JsonDict& world, std::int64_t itemId) {
    for (const auto& row : *world.At("tables").AsDict()->At("userItem").AsList())
        if (row.AsDict()->At("itemId").AsInteger() == itemId)
            return row.AsDict()->At("quantity").AsInteger();
    return 0;
}

// Drives a battle from its start to its end and back Home over the inherited client, server and
// presenter. A fatal assertion in a helper returns from that helper and not from the test, so
// tests look at HasFatalFailure() after Fight before touching a battle that may not be running.
class BattleEnd : public BattleOverServer {
protected:
    // The stage started and its battle running (the opening over).
    void Fight(std::int64_t stageId, std::vector<std::int64_t> amulets = {}) {
        StartStage(stageId, false, false, std::move(amulets));
        // An assertion that failed inside StartStage has ended just that call; going on would
        // spend the whole wait on a battle that never began.
        if (HasFatalFailure()) return;
        ASSERT_TRUE(client->RunUntil([&] { return Manager().HasBattleStarted(); }, 3000));
    }
    // Polls the runtime until an object of type P exists and gives null once the frames run out,
    // so callers assert on the pointer before using it. The pointer is good while that object
    // lives: a pop that was closed and opened again has to be looked up anew.
    template <class P>
    P* WaitFor(int frames = 3000) {
        P* found = nullptr;
        client->RunUntil(
            [&] {
                found = client->Runtime().FindObjectOfType<P>();
                return found != nullptr;
            },
            frames);
        // Settled before it is tapped, as a player would see it.
        if (found) client->StepFrames(5);
        return found;
    }
    // Taps at the button's node instead of calling its handler, so a disabled button can be tapped
    // too and shown to do nothing. A null button fails here, but the calling test carries on to
    // its next line.
    void TapButton(engine::Button* button) {
        ASSERT_NE(button, nullptr);
        client->Tap(*button->GetNode());
        client->PlayInput();
    }
    // Null while there is no forefront level or that level holds no result presenter, so a wait
    // that runs across the change of screens must test it on each poll.
    BattleResultPresenter* Result() {
        auto* level = Vornex::LevelManager::ForefrontLevel();
        return level ? level->FindPresenter<BattleResultPresenter>() : nullptr;
    }
    void BackHome() {
        ASSERT_TRUE(client->RunUntil([&] { return client->CurrentScreen() == "Home"; }, 3000));
    }
    // A key that is absent or not a boolean reads as false. The dictionary is kept in a local
    // because Find returns a pointer into it, which must stay valid until the value is read.
    bool Bool(const tarvik_test::FakeGameServer::Call& call, const char* key) {
        const engine::JsonDict data = call.Data();
        auto* v = data.Find(key);
        return v && v->IsBool() && v->AsBool();
    }
};

// Takes counts before the win, fells the enemy gate directly, then compares the call sent, the
// server's world, the client's tables and the screen, in that order, before leaving with Next.
TEST_F(BattleEnd, AWinShowsWhatTheServerAnsweredAndNextGoesBack) {
    if (HasFatalFailure()) return;
    Fight(101, {kExperienceAmulet});
    if (HasFatalFailure()) return;
    // Taken with the battle running and the gate still up, so the differences below hold what the
    // result brought and nothing from starting the stage.
    const std::int64_t held2001 = Held(2001), held2002 = Held(2002);
    const std::int64_t experienceBefore = WorldItem(server->World(), 80101);
    presenter->EnemyBase()->Die();
    // Once the result is on its way the battle is not given up.
    ASSERT_TRUE(client->RunUntil([&] { return presenter->ResultRequested(); }, 600));
    // Started after ResultRequested() turned true: the sequence has to end by itself without
    // sending RetireBattle, or one battle would be both won and given up.
    engine::TaskHandle retire = starter->StartCoroutine(presenter->RetireSequence(false));
    ASSERT_TRUE(client->RunUntil([&] { return client->CurrentScreen() == "BattleResult"; }, 3000));
    EXPECT_TRUE(retire.IsDone());
    EXPECT_TRUE(server->CallsOf("RetireBattle").empty());

    auto calls = server->CallsOf("GetBattleResult");
    ASSERT_EQ(calls.size(), 1u);
    const engine::JsonDict sent = calls[0].Data();
    EXPECT_EQ(sent.At("StageId").AsInteger(), 101);
    // Nothing has struck the player's gate, since the enemy's was felled by a direct Die(), so the
    // full 1500 is sent.
    EXPECT_EQ(sent.At("GateHp").AsInteger(), 1500);
    // The clear time goes out as a multiple of 1000: 42000 would pass, 42500 would not.
    EXPECT_EQ(sent.At("ClearTime").AsInteger() % 1000, 0);
    // Two parallel lists, where an enemy's id and its crush count share an index, so their lengths
    // must agree.
    EXPECT_EQ(sent.At("EnemyId").AsList()->size(), sent.At("EnemyCrushNum").AsList()->size());

    // The server's answer is in the player's tables: the stage's rewards, the experience
    // (doubled by the amulet), the stage cleared once more, the gate-health challenge won.
    const engine::JsonDict world = server->World();
    EXPECT_EQ(WorldItem(world, 80101), experienceBefore + 100);
    for (const auto& row : *world.At("tables").AsDict()->At("userStage").AsList())
        if (row.AsDict()->At("stageId").AsInteger() == 101) {
            // The player starts with one clear of stage 101 and this win makes it two. That
            // earlier clear is also why Retry is offered further down.
            EXPECT_EQ(row.AsDict()->At("clearCount").AsInteger(), 2);
        }
    EXPECT_EQ(Held(2001), held2001 + 1 + 2);  // the reward, and the challenge's two
    EXPECT_EQ(Held(2002), held2002 + 2);
    // From here the client's repositories are asked, not the server's world: the answer must have
    // reached them before the result screen is read.
    EXPECT_TRUE(UserStageRepository::FindByStageId(101)->IsCleared());
    EXPECT_TRUE(UserChallengeRepository::FindByStageId(101)->IsClearedChallenge2());

    BattleResultPresenter* result = Result();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->ResultData().AcquiredExp, 100);
    // Fatal, because the boxes and rows are indexed below; a shorter list would be read past its
    // end.
    ASSERT_EQ(result->RewardBoxes().size(), 2u);
    ASSERT_EQ(result->ChallengeRows().size(), 2u);
    EXPECT_NE(result->StandingCharacterId(), 0);

    // The player taps through the phases.
    int frame = 0;
    // The phase is looked at before the tap, so no tap is sent once the screen waits for the next
    // action. Tapping on every twentieth poll leaves frames between taps for a phase to move on.
    ASSERT_TRUE(client->RunUntil(
        [&] {
            if (result->CurrentPhase() == BattleResultPresenter::Phase::WaitNextAction) return true;
            if (++frame % 20 == 0) {
                client->Tap(*result->touchTrigger->GetNode());
                client->PlayInput();
            }
            return false;
        },
        3000));
    // Tapping through may cut the counting short, but the number shown must still finish on the
    // full amount.
    EXPECT_EQ(result->DisplayedAcquiredExp(), 100);
    EXPECT_EQ(result->acquiredExpText->GetText(), "100");
    for (const auto& box : result->RewardBoxes()) EXPECT_TRUE(box->IsOpened());
    // The box shows the stage reward alone. Of the three 2001 gained, one is in this box and the
    // other two belong to the challenge.
    EXPECT_EQ(result->RewardBoxes()[0]->rewardCountText->GetText(), "×1");
    EXPECT_EQ(result->RewardBoxes()[0]->rewardIconImage->Sprite(), "Icon/item_2001");
    // Cleared in an earlier battle: achieved from the start, never animated; cleared by this
    // one: lit up.
    EXPECT_EQ(result->ChallengeRows()[0]->State(), "get");
    EXPECT_EQ(result->ChallengeRows()[1]->State(), "get_anime");
    EXPECT_TRUE(result->ChallengeRows()[1]->Achieved());
    // Not the first clear: Retry stands beside Next.
    EXPECT_TRUE(result->nextButtonRoot->ActiveInHierarchy());
    EXPECT_TRUE(result->retryButtonRoot->ActiveInHierarchy());

    client->StepFrames(5);
    TapButton(result->nextButton.Get());
    BackHome();
    // Applied once: the screen read the tables, it did not add to them.
    EXPECT_EQ(Held(2001), held2001 + 3);
    // The front() in the message is evaluated only if the expectation fails, which means the list
    // has an entry, so an empty log does not reach it.
    EXPECT_TRUE(client->log.Errors().empty()) << client->log.Errors().front();
}

// The bundles open at a moment, each as "category/name".
std::vector<std::string> LoadedBundles() {
    // Rows whose bundle is not open are passed over, so a known but unloaded bundle does not
    // count. Sorting makes two snapshots comparable with ==, whatever order the repository returns
    // them in.
    std::vector<std::string> names;
    for (const auto& row : Vornex::AssetBundleRepository::FindAll())
        if (row && row->AssetBundle())
            names.push_back(row->Category() + "/" + row->AssetBundleName());
    std::sort(names.begin(), names.end());
    return names;
}

// rfind with position 0 matches at the very start of the name, which makes this a prefix test. The
// added slash keeps "Battle" from matching a longer category that merely begins with the same
// letters.
bool AnyOf(const std::vector<std::string>& names, const std::string& category) {
    return std::any_of(names.begin(), names.end(),
                       [&](const std::string& n) { return n.rfind(category + "/", 0) == 0; });
}

// Compares snapshots of the open bundles at four points: before the battle, during it, on the
// result screen and back Home. The last must equal the first exactly, so a bundle left open and
// one closed too many both fail.
TEST_F(BattleEnd, LeavingTheBattleAndItsResultFreesWhatTheyLoaded) {
    if (HasFatalFailure()) return;
    const std::vector<std::string> before = LoadedBundles();
    EXPECT_FALSE(AnyOf(before, "Battle"));
    Fight(101);
    if (HasFatalFailure()) return;
    // A bundle the battle opens under its category, as its figures are opened.
    auto party = MasterCharacterRepository::FindById(1101);
    ASSERT_NE(party, nullptr);
    // Makes sure a bundle of the Battle category is open during the fight; without one, the later
    // check that the battle's bundles are gone would have nothing to show.
    ASSERT_NE(party->LoadCharacterStoryTemplate(AssetBundleCategoryType::Battle), nullptr);
    const std::vector<std::string> fighting = LoadedBundles();
    EXPECT_TRUE(AnyOf(fighting, "Battle")) << ::testing::PrintToString(fighting);
    presenter->EnemyBase()->Die();
    // Waits for the presenter, the end of the level transition and the end of the first phase
    // together. Bundles counted during the transition could still include the battle's.
    ASSERT_TRUE(client->RunUntil(
        [&] {
            return Result() && !Vornex::LevelManager::IsTransitioningLevel() &&
                   Result()->CurrentPhase() != BattleResultPresenter::Phase::AppearCharacters;
        },
        3000));
    // The entrance of the characters plays as the result comes in.
    BattleResultPresenter* result = Result();
    ASSERT_NE(result->characterAppearAnimator.Get(), nullptr);
    // Either state will do, since the entrance may have come to rest by the time the wait above
    // ends.
    const auto entrance = result->characterAppearAnimator->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(entrance.IsName("In") || entrance.IsName("Shown"));
    // Only the result's own standing picture is open: the battle's bundles went with it.
    std::vector<std::string> onResult;
    // Keeps the names that were not open before the battle, so bundles the game holds anyway do
    // not enter the comparison.
    for (const std::string& name : LoadedBundles())
        if (std::find(before.begin(), before.end(), name) == before.end()) onResult.push_back(name);
    std::string standing = std::to_string(result->StandingCharacterId());
    // Pads the id with zeros to six digits: 1101 has four, so two are put in front and the name
    // ends in 001101. The min keeps the unsigned subtraction from wrapping round when an id has
    // more than six digits.
    standing.insert(0, 6 - std::min<std::size_t>(6, standing.size()), '0');
    EXPECT_EQ(onResult,
              (std::vector<std::string>{"Battle/" + Vornex::AssetBundleRepository::BundleNameOf(
                                                        "chr_story_" + standing)}));

    // The presenter is fetched anew on each poll. The predicate steps 19 frames itself after a
    // tap, so the taps come spaced out and not on consecutive frames.
    ASSERT_TRUE(client->RunUntil(
        [&] {
            if (!Result()) return false;
            if (Result()->CurrentPhase() == BattleResultPresenter::Phase::WaitNextAction)
                return true;
            client->Tap(*Result()->touchTrigger->GetNode());
            client->PlayInput();
            client->StepFrames(19);
            return false;
        },
        3000));
    client->StepFrames(5);
    TapButton(Result()->nextButton.Get());
    BackHome();
    client->StepFrames(5);
    // The standing picture allowed on the result screen must be gone by now as well.
    EXPECT_EQ(LoadedBundles(), before);
    EXPECT_TRUE(client->log.Errors().empty()) << client->log.Errors().front();
}

// Left to play without taps, the boxes open one by one from the last, each popping before it
// lights up and before its reward grows in; the mark of a challenge won by this battle comes
// in from hidden, the one won before stands at rest; all of them end at their resting shape.
TEST_F(BattleEnd, TheResultsBoxesOpenAndItsNewMarkComesInInOrder) {
    if (HasFatalFailure()) return;
    Fight(101);
    if (HasFatalFailure()) return;
    presenter->EnemyBase()->Die();
    ASSERT_TRUE(client->RunUntil([&] { return client->CurrentScreen() == "BattleResult"; }, 3000));
    BattleResultPresenter* result = Result();
    ASSERT_NE(result, nullptr);
    // References into the presenter, not copies, so the watch below sees the boxes and rows as
    // they change.
    const auto& boxes = result->RewardBoxes();
    const auto& rows = result->ChallengeRows();
    ASSERT_EQ(boxes.size(), 2u);
    ASSERT_EQ(rows.size(), 2u);

    // Gives null for a box without such a node, and the watch then leaves out its check of the
    // mark.
    auto closedMark = [](BattleResultStrongBoxPresenter& box) -> engine::Node* {
        for (engine::Node* n : box.GetNode()->Descendants(true))
            if (n->Name() == "closed_mark") return n;
        return nullptr;
    };
    std::vector<std::vector<std::string>> steps(boxes.size());
    std::vector<std::size_t> openingOrder;
    bool markSeenHidden = false;
    bool oldMarkMoved = false;
    // Runs as the wait's predicate, so it samples the screen on each poll and records what it
    // sees. The expectations inside it hold for the whole sequence, not just for its end.
    auto watch = [&] {
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            BattleResultStrongBoxPresenter& box = *boxes[i];
            const std::string& step = box.OpenStep();
            // Notes a step only when it differs from the last one noted, so "", "", "Open",
            // "Open", "lit" is kept as "", "Open", "lit". The empty test comes first because
            // back() on an empty vector is undefined.
            if (steps[i].empty() || steps[i].back() != step) {
                steps[i].push_back(step);
                if (step == "Open") openingOrder.push_back(i);
            }
            // The reward shows only once the box is lit, never while it is still closed.
            const bool rewardShown = box.rewardIconImage->GetNode()->ActiveSelf();
            EXPECT_EQ(rewardShown, step == "lit" || step == "shown") << i << " " << step;
            if (engine::Node* mark = closedMark(box)) {
                EXPECT_EQ(mark->ActiveSelf(), !rewardShown);
            }
        }
        engine::Node* mark = rows[1]->achievementObject.Get();
        // The new mark starts enlarged and nearly transparent and shrinks into place. Seeing it
        // above 1.5 in scale and below half alpha while its animation plays proves that it came in
        // from hidden.
        if (rows[1]->GetAnimePlaying() && mark->LocalScale().x > 1.5f &&
            rows[1]->achievementObject->GetComponent<engine::Image>()->GetColor().a < 0.5f)
            markSeenHidden = true;
        // Latched: one poll with the old mark off its resting scale is enough, even if it has
        // returned by the end.
        if (rows[0]->achievementObject->LocalScale().x != 1) oldMarkMoved = true;
        // Ends when the phase, the new mark and box 0, the last to open, are all done, so the
        // resting values below are not read in mid-motion.
        return result->CurrentPhase() == BattleResultPresenter::Phase::WaitNextAction &&
               !rows[1]->GetAnimePlaying() && boxes[0]->OpenStep() == "shown";
    };
    ASSERT_TRUE(client->RunUntil(watch, 3000));

    // The leading empty step means that watching began while the boxes were still untouched.
    const std::vector<std::string> expected{"", "Open", "lit", "shown"};
    for (const auto& seen : steps) EXPECT_EQ(seen, expected);
    // Box 1 opens first and box 0 second.
    EXPECT_EQ(openingOrder, (std::vector<std::size_t>{1, 0}));
    for (const auto& box : boxes) {
        EXPECT_FLOAT_EQ(box->GetNode()->LocalScale().x, 1);
        EXPECT_FLOAT_EQ(box->rewardIconImage->GetNode()->LocalScale().x, 1);
        EXPECT_EQ(box->boxImage->GetColor(), engine::Color::White());
    }
    EXPECT_EQ(rows[0]->State(), "get");
    EXPECT_FALSE(oldMarkMoved);
    EXPECT_EQ(rows[1]->State(), "get_anime");
    EXPECT_TRUE(markSeenHidden);
    EXPECT_FLOAT_EQ(rows[1]->achievementObject->LocalScale().x, 1);
    EXPECT_FLOAT_EQ(rows[1]->achievementObject->GetComponent<engine::Image>()->GetColor().a, 1);
    EXPECT_TRUE(client->log.Errors().empty()) << client->log.Errors().front();
}

// Plays the same route twice in one test, once retiring at once and once after eleven seconds, and
// checks that the pop, the call and the stamina agree on the refund.
TEST_F(BattleEnd, RetireFromThePausePopRefundsTheStaminaOnlyEarly) {
    if (HasFatalFailure()) return;
    struct Case {
        const char* what;
        float battleSeconds;
        bool refund;
    };
    const Case cases[] = {{"at once", 0, true}, {"after eleven seconds", 11, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Read anew for each case, because the stamina left by one case is what the next one
        // starts from.
        const std::int64_t before = UserBasicInfoRepository::First()->Stamina();
        Fight(101);
        if (HasFatalFailure()) return;
        EXPECT_EQ(UserBasicInfoRepository::First()->Stamina(), before - 10);
        // The first case's 0 is met at once; the second runs the battle on until eleven seconds
        // have passed.
        ASSERT_TRUE(client->RunUntil(
            [&] { return presenter->ElapsedRealBattleSeconds() >= c.battleSeconds; }, 60 * 20));
        TapButton(presenter->buttonPause.Get());
        auto* pause = WaitFor<BattlePausePopupPresenter>();
        ASSERT_NE(pause, nullptr);
        EXPECT_FLOAT_EQ(Manager().GetTimeKeeper().TimeScale(), 0);
        EXPECT_EQ(pause->questNameText->GetText(), BattlePausePopupPresenter::QuestName(101));
        EXPECT_EQ(pause->usedItemText->GetText(), "使用アイテム");
        EXPECT_FALSE(pause->itemIcon1->ActiveSelf());  // no experience amulet taken
        // Retire, then No: back to a new pause pop, still paused; Retire again.
        TapButton(pause->retireButton.Get());
        auto* retire = WaitFor<BattleRetirePopupPresenter>();
        ASSERT_NE(retire, nullptr);
        EXPECT_EQ(retire->ShowsRefund(), c.refund);
        TapButton(retire->noButton.Get());
        // The retire pop must be gone before the pause pop is looked for. The earlier pause
        // pointer is not used again, as No brings up a new pop.
        ASSERT_TRUE(client->RunUntil(
            [&] { return !client->Runtime().FindObjectOfType<BattleRetirePopupPresenter>(); }));
        pause = WaitFor<BattlePausePopupPresenter>();
        ASSERT_NE(pause, nullptr);
        EXPECT_FLOAT_EQ(Manager().GetTimeKeeper().TimeScale(), 0);
        TapButton(pause->retireButton.Get());
        retire = WaitFor<BattleRetirePopupPresenter>();
        ASSERT_NE(retire, nullptr);
        TapButton(retire->yesButton.Get());
        BackHome();
        if (HasFatalFailure()) return;
        auto calls = server->CallsOf("RetireBattle");
        ASSERT_FALSE(calls.empty());
        // The list can still hold the previous case's call, so the latest one is checked.
        EXPECT_EQ(Bool(calls.back(), "IsStaminaRecover"), c.refund);
        EXPECT_EQ(calls.back().Data().At("StageId").AsInteger(), 101);
        // The stage cost 10: from 50, say, the start leaves 40, an early retire brings back 50 and
        // a late one stays at 40.
        EXPECT_EQ(UserBasicInfoRepository::First()->Stamina(), c.refund ? before : before - 10);
    }
    EXPECT_TRUE(client->log.Errors().empty()) << client->log.Errors().front();
}

// The quick button sets speed id 1, which runs at time scale 2. Restart must bring back 2 and not
// the plain 1, or a pause would lose the player's choice.
TEST_F(BattleEnd, PauseRestartResumesAtTheChosenSpeed) {
    if (HasFatalFailure()) return;
    Fight(101);
    if (HasFatalFailure()) return;
    TapButton(presenter->buttonQuick.Get());
    ASSERT_TRUE(client->RunUntil([&] { return presenter->TimeScaleId() == 1; }, 60));
    TapButton(presenter->buttonPause.Get());
    auto* pause = WaitFor<BattlePausePopupPresenter>();
    ASSERT_NE(pause, nullptr);
    TapButton(pause->restartButton.Get());
    ASSERT_TRUE(client->RunUntil([&] { return Manager().GetTimeKeeper().TimeScale() == 2; }));
    EXPECT_EQ(presenter->PauseLook(), "off");
}

// Holds the server's reply to keep the payment open, taps all three buttons in that gap, then lets
// the reply go and checks that one payment was made and the battle runs on.
TEST_F(BattleEnd, AContinueIsPaidOnceAndPutsTheBattleBackInPlay) {
    if (HasFatalFailure()) return;
    Fight(101);
    if (HasFatalFailure()) return;
    const std::int64_t gems = UserItemRepository::TotalGem();
    presenter->PlayerBase()->Die();
    auto* pop = WaitFor<BattleContinuePopupPresenter>();
    ASSERT_NE(pop, nullptr);
    EXPECT_EQ(pop->noticeText->GetText(), BattleContinuePopupPresenter::Notice(gems));
    EXPECT_TRUE(pop->yesButton->Interactable());
    // Set before Yes is tapped, so the call stays unanswered until ReleaseHeld() and the pop stays
    // in its paying state for as long as the test needs.
    server->InjectFault("ContinueBattle", {Kind::Hold});
    TapButton(pop->yesButton.Get());
    ASSERT_TRUE(client->RunUntil([&] { return pop->Paying(); }, 120));
    // While the continue is being paid for, giving up and the shop take no taps.
    client->StepFrames(3);
    TapButton(pop->noButton.Get());
    TapButton(pop->shopButton.Get());
    TapButton(pop->yesButton.Get());
    client->StepFrames(10);
    server->ReleaseHeld();
    ASSERT_TRUE(client->RunUntil(
        [&] { return !client->Runtime().FindObjectOfType<BattleContinuePopupPresenter>(); }, 600));
    // A single call shows that the second tap on Yes sent nothing, and no RetireBattle shows that
    // the tap on No was ignored too.
    EXPECT_EQ(server->CallsOf("ContinueBattle").size(), 1u);
    EXPECT_TRUE(server->CallsOf("RetireBattle").empty());
    // A continue costs 100 gems, taken once.
    EXPECT_EQ(UserItemRepository::TotalGem(), gems - 100);
    // Back in play: the gate whole again, the clock going, the end not yet.
    EXPECT_FALSE(presenter->HasFinished());
    EXPECT_EQ(presenter->PlayerBase()->Hp(), 1500);
    EXPECT_FLOAT_EQ(Manager().GetTimeKeeper().TimeScale(), 1);
    EXPECT_EQ(client->CurrentScreen(), "Battle");
    EXPECT_TRUE(client->log.Errors().empty()) << client->log.Errors().front();
}

TEST_F(BattleEnd, TooFewGemsLeaveOnlyTheShopAndGivingUp) {
    if (HasFatalFailure()) return;
    Fight(101);
    if (HasFatalFailure()) return;
    // Both rows are set so that the total comes to 99, one short of the price. The change is made
    // in the client's table, so it is the client that has to refuse, before any call.
    UserItemRepository::FindByItemId(90101)->SetQuantity(99);
    UserItemRepository::FindByItemId(90102)->SetQuantity(0);
    presenter->PlayerBase()->Die();
    auto* pop = WaitFor<BattleContinuePopupPresenter>();
    ASSERT_NE(pop, nullptr);
    EXPECT_FALSE(pop->yesButton->Interactable());
    EXPECT_EQ(pop->noticeText->GetText(), BattleContinuePopupPresenter::Notice(99));
    // The tap lands on a disabled button; the frames after it give a wrongly sent call time to
    // show up.
    TapButton(pop->yesButton.Get());
    client->StepFrames(30);
    EXPECT_TRUE(server->CallsOf("ContinueBattle").empty());
    // Giving up stays open to a player who cannot pay, and leads Home through one RetireBattle.
    TapButton(pop->noButton.Get());
    BackHome();
    EXPECT_EQ(server->CallsOf("RetireBattle").size(), 1u);
}

// The server applies the result but its reply is lost, so the client cannot know that it counted.
// The retry must bring the answer without granting the rewards again.
TEST_F(BattleEnd, ALostResultReplyIsRetriedAndAppliedOnce) {
    if (HasFatalFailure()) return;
    Fight(101);
    if (HasFatalFailure()) return;
    const std::int64_t held = Held(2002);
    server->InjectFault("GetBattleResult", {Kind::DropAfterApply});
    presenter->EnemyBase()->Die();
    ASSERT_TRUE(client->RunUntil([&] { return client->TopDialog() != nullptr; }, 3000));
    EXPECT_EQ(client->TitleOf(*client->TopDialog()), "リトライ");
    // Nothing is replaced while the call waits on the player.
    EXPECT_EQ(client->CurrentScreen(), "Battle");
    // The first button in the dialog's list is the one that sends the call again.
    ASSERT_TRUE(client->PressDialogButton(client->TopDialog()->ButtonInfoList()[0].Id));
    ASSERT_TRUE(client->RunUntil([&] { return client->CurrentScreen() == "BattleResult"; }, 3000));
    // The first attempt was applied and the second was not, so the gain is 2 and not 4.
    EXPECT_EQ(server->AppliedCount("GetBattleResult"), 1);
    EXPECT_EQ(Held(2002), held + 2);
}

TEST_F(BattleEnd, AReplyWithoutRewardsOrWithUnknownItemsShowsWhatItCan) {
    if (HasFatalFailure()) return;
    struct Case {
        const char* what;
        engine::JsonValue rewardIds;  // null: the key left out
        std::size_t boxes;
    };
    const Case cases[] = {
        {"no reward key", engine::JsonValue(), 0},
        {"an id without a reward row and one naming an unknown item",
         engine::Json::Parse("[999, 90]"), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Writing and parsing builds a separate value. The handler captures its own copy of it, so
        // it does not depend on the loop's variables when the call arrives later.
        engine::JsonValue ids = engine::Json::Parse(engine::Json::Write(c.rewardIds));
        // Replaces the server's answer to this call. The handler returns the item table as it
        // stands and leaves the world unchanged, and the second case registers its own in turn.
        server->Handle("GetBattleResult", [ids](const tarvik_test::FakeGameServer::Call&,
                                                engine::JsonDict& world) {
            tarvik_test::FakeGameServer::Reply reply;
            engine::JsonDict result;
            result.Set("userItem", engine::Json::Parse(engine::Json::Write(
                                       world.At("tables").AsDict()->At("userItem"))));
            // A null leaves the key out altogether, which is not the same as sending it with a
            // null or an empty list.
            if (!ids.IsNull()) result.Set("stageRewardIds", ids);
            reply.result = std::move(result);
            return reply;
        });
        Fight(101);
        if (HasFatalFailure()) return;
        presenter->EnemyBase()->Die();
        ASSERT_TRUE(
            client->RunUntil([&] { return client->CurrentScreen() == "BattleResult"; }, 3000));
        BattleResultPresenter* result = Result();
        ASSERT_NE(result, nullptr);
        // Fatal, so that index 0 below is read only when the box exists.
        ASSERT_EQ(result->RewardBoxes().size(), c.boxes);
        if (c.boxes) {
            EXPECT_EQ(result->RewardBoxes()[0]->rewardIconImage->Sprite(), "Kit/missing");
        }
        ASSERT_TRUE(client->RunUntil(
            [&] { return result->CurrentPhase() == BattleResultPresenter::Phase::WaitNextAction; },
            3000));
        client->StepFrames(5);
        TapButton(result->nextButton.Get());
        // The next case starts its stage from Home, so the screen has to be back there first.
        BackHome();
        if (HasFatalFailure()) return;
    }
}

TEST_F(BattleEnd, AFirstClearWithAnEndingScenarioLeadsToItNotBackToTheAlbum) {
    if (HasFatalFailure()) return;
    // Stage 102 (opened by 101's clear) releases the ending scenario 10202 the player has no
    // record of; the last scenario was watched from the album.
    Vornex::LevelManager::Prefs().SetBool("FromAlbum", true);
    Fight(102);
    if (HasFatalFailure()) return;
    presenter->EnemyBase()->Die();
    ASSERT_TRUE(client->RunUntil([&] { return client->CurrentScreen() == "BattleResult"; }, 3000));
    // The mediator carries what the battle learned over to the result screen, so it is already
    // filled when that screen shows.
    auto& mediator = MediatorBetweenBattleAndResult::Of(client->Runtime());
    EXPECT_TRUE(mediator.GetIsFirstClear());
    EXPECT_TRUE(mediator.GetMasterScenarioDataIsFound());
    EXPECT_EQ(mediator.GetPostScenarioData(), nullptr);
    // The -1 default sets a value that was never written apart from the one expected.
    EXPECT_EQ(Vornex::LevelManager::Prefs().GetInt("NextScenarioTypeId", -1), 2);
    BattleResultPresenter* result = Result();
    ASSERT_NE(result, nullptr);
    ASSERT_TRUE(client->RunUntil(
        [&] { return result->CurrentPhase() == BattleResultPresenter::Phase::WaitNextAction; },
        3000));
    // The first clear offers no retry.
    EXPECT_FALSE(result->retryButtonRoot->ActiveInHierarchy());
    client->StepFrames(5);
    TapButton(result->nextButton.Get());
    // The scenario runs in a scene of its own, so the active scene is asked for and not the
    // current screen.
    ASSERT_TRUE(client->RunUntil([&] { return ActiveScene() == "TarvikScenario"; }, 3000));
    // Read with a default of true, so the check passes only if the flag was really written as
    // false.
    EXPECT_FALSE(Vornex::LevelManager::Prefs().GetBool("FromAlbum", true));
}

// Needs no battle: it calls the experience formula directly, then builds the record from a start
// saved by hand, a challenge row and the mediator.
TEST_F(BattleEnd, TheResultRecordCountsExperienceAndFillsAtMostThreeChallengeSlots) {
    if (HasFatalFailure()) return;
    struct Exp {
        int base;
        bool amulet;
        int ability;
        int shown;
    };
    // Base, doubled with the amulet, times ability over 10000. 50 with the amulet is 100, and
    // 12000 makes it 120; 10 at 10001 is 10.001 and shows as 10; an ability of 0 gives 0.
    for (const Exp& e : {Exp{50, true, 12000, 120}, Exp{10, false, 10001, 10},
                         Exp{50, false, 10000, 50}, Exp{50, true, 0, 0}}) {
        EXPECT_EQ(BattleResultData::Experience(e.base, e.amulet, e.ability), e.shown)
            << e.base << " " << e.amulet << " " << e.ability;
    }
    // Stage 111 has four missions; the record has three columns, the screen three slots.
    LocalBattleRepository::SaveStartBattleInfomation(111, 1, false, false, false, false);
    // This row stands for the state after the battle: the first two challenges cleared, the third
    // not.
    UserChallengeRepository::Insert(engine::JsonDict{{"id", 990},
                                                     {"stageId", 111},
                                                     {"isClearedChallenge1", true},
                                                     {"isClearedChallenge2", true},
                                                     {"isClearedChallenge3", false},
                                                     {"enable", true}});
    auto& mediator = MediatorBetweenBattleAndResult::Of(client->Runtime());
    // Clears all the marks, then sets the first. The other order would wipe it out again. The
    // mediator holds what was cleared before the battle.
    mediator.SetIsClearChallenge(false);
    mediator.SetIsClearChallenge(0, true);
    const BattleResultData data = BattleResultData::Create(mediator);
    ASSERT_EQ(data.ChallengeRewardDatas.size(), 3u);
    for (const auto& slot : data.ChallengeRewardDatas) ASSERT_TRUE(slot.has_value());
    EXPECT_TRUE(data.ChallengeRewardDatas[0]->HasCleared);
    EXPECT_FALSE(data.ChallengeRewardDatas[1]->HasCleared);
    // Cleared in the row but not in the mediator, so this battle won it. Slot 0 is set in both and
    // counts as won earlier; slot 2 is set in neither.
    EXPECT_TRUE(data.ChallengeRewardDatas[1]->ClearedByThisBattle());
    EXPECT_FALSE(data.ChallengeRewardDatas[2]->ClearThisTime);
    EXPECT_EQ(data.ChallengeRewardDatas[2]->Message, "門の体力を50%以上残してクリア");
    EXPECT_EQ(data.ChallengeRewardDatas[2]->Reward.Count, 3);
    // Without a record, no slot is filled.
    LocalBattleRepository::SaveStartBattleInfomation(103, 1, false, false, false, false);
    // The mediator is the same as before and only the saved stage differs. The slots are still
    // there but empty, so a reader must test one before using it.
    const BattleResultData none = BattleResultData::Create(mediator);
    for (const auto& slot : none.ChallengeRewardDatas) EXPECT_FALSE(slot.has_value());
}

}  // namespace
