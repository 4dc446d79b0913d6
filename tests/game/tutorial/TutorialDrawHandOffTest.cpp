// The tutorial's scripted draw over the fake server, handed to the gacha's performance: its
// ten characters, not once, neither the extra gacha nor an exchange; the performance ends on its
// final list and hands back to the tutorial.
#include <gtest/gtest.h>

#include "game/data/master/MasterCharacterCategoryRepository.h"
#include "game/data/master/MasterCharacterRepository.h"
#include "game/data/master/MasterFirstTimeScenarioRepository.h"
#include "game/gacha/GachaResultTopPresenter.h"
#include "game/gacha/result/GachaResultGetCharacterPhasePresenter.h"
#include "game/gacha/result/GachaResultTenPresenter.h"
#include "game/scenario/FirstTimeScenarioPresenter.h"
#include "game/scenario/StoryPresenter.h"
#include "game/tutorial/TutorialManager.h"
#include "tests/game/tutorial/TutorialFixture.h"

namespace tutorial_test {
namespace {

class TutorialDrawHandOff : public TutorialFixture {
protected:
    // The prologues before the draw read to their ends, tapped through as a player does.
    bool ReadUpToTheDraw() {
        // The condition also does the work: on each poll it taps whichever story surface is
        // showing, until the server has recorded a draw. Tapping just when the input is idle keeps
        // scripted taps from piling up.
        return client->RunUntil(
            [&] {
                for (Tarvik::StoryPresenter* story :
                     engine::FindObjectsOfType<Tarvik::StoryPresenter>())
                    if (story->tapSurface && story->tapSurface->ActiveInHierarchy() &&
                        client->input.IsIdle()) {
                        client->Tap(*story->tapSurface);
                        client->PlayInput();
                    }
                return !server->CallsOf("DrawGacha").empty();
            },
            kPatientFrames);
    }
    // Waits until the named screen is in front and no level change is running, then lets two
    // frames pass. Gives null on a timeout, and also when the front level has no such presenter,
    // so callers must check it.
    template <class P>
    P* Standing(const char* screen) {
        if (!client->RunUntil(
                [&] {
                    return client->CurrentScreen() == screen &&
                           !Vornex::LevelManager::IsTransitioningLevel();
                },
                kPatientFrames))
            return nullptr;
        client->StepFrames(2);
        return Vornex::LevelManager::ForefrontLevel()->FindPresenter<P>();
    }
};

// Follows one draw through its stages: the prologue, the request, the result data, the reveals and
// the return. Each stage needs the screen that the one before it leaves behind.
TEST_F(TutorialDrawHandOff, TheTutorialDrawPlaysAsATenDrawAndHandsBack) {
    StartAt(100, 100);
    // The world's character rows, as the first download leaves them, name what is drawn.
    Tarvik::MasterCharacterRepository::LoadSync(TARVIK_WORLD_MASTERS);
    // These loads come before the stories are tapped through, because the draw follows straight
    // after them and its results refer to character rows.
    Tarvik::MasterCharacterCategoryRepository::LoadSync(TARVIK_WORLD_MASTERS);
    Tarvik::MasterFirstTimeScenarioRepository::LoadSync(TARVIK_WORLD_MASTERS);
    ASSERT_TRUE(ReadUpToTheDraw());
    auto* top = Standing<Tarvik::GachaResultTopPresenter>("GachaResultTop");
    ASSERT_NE(top, nullptr);
    // Exactly one request may have gone out; a repeated draw would show up here as a second call.
    auto calls = server->CallsOf("DrawGacha");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].Data().Find("GachaId")->AsInteger(),
              Tarvik::TutorialManager::TutorialGachaId);
    EXPECT_EQ(calls[0].Data().Find("LotteryCount")->AsInteger(), 10);
    const auto* info = top->Information();
    ASSERT_NE(info, nullptr);
    // The server's answer is checked as the performance received it. Ten entries with the once,
    // extra and exchange flags all off make it an ordinary ten-draw.
    EXPECT_EQ(info->ResultCharacterTupleList().size(), 10u);
    EXPECT_FALSE(info->IsOnce());
    EXPECT_FALSE(info->IsExGacha());
    EXPECT_FALSE(info->IsExchange());

    // Skip-all at the first reveal, through the scenes, to the final list.
    auto* view = Standing<Tarvik::GachaResultGetCharacterPhasePresenter>("GachaResult");
    ASSERT_NE(view, nullptr);
    client->Tap(*view->skipButton->GetNode());
    client->PlayInput();
    Tarvik::GachaResultTenPresenter* final = nullptr;
    // How many scenes and lists come up depends on what was drawn, so each round handles whatever
    // stands in front: a first-time scene is ended, a passing list is moved on, and the final list
    // stops the loop. The bound of twenty makes a performance that never finishes fail at the null
    // check below.
    for (int round = 0; round < 20 && !final; ++round) {
        ASSERT_TRUE(client->RunUntil(
            [&] {
                const std::string s = client->CurrentScreen();
                return !Vornex::LevelManager::IsTransitioningLevel() &&
                       (s == "GachaResult10" || s == "ScenarioFirstTime");
            },
            kPatientFrames));
        client->StepFrames(2);
        auto* front = Vornex::LevelManager::ForefrontLevel();
        if (auto* scene = front->FindPresenter<Tarvik::FirstTimeScenarioPresenter>()) {
            // Watches for the scene's destruction. Without the wait, the next round could find the
            // same scene still in front and end it twice.
            engine::Ref<Tarvik::FirstTimeScenarioPresenter> gone(scene);
            scene->EndSequence();
            client->RunUntil([&] { return !gone; }, kPatientFrames);
            continue;
        }
        auto* list = front->FindPresenter<Tarvik::GachaResultTenPresenter>();
        ASSERT_NE(list, nullptr);
        // The final list is told from the passing ones by its visible gacha button; the others are
        // left by their next button.
        if (list->gachaButton->GetNode()->ActiveInHierarchy()) {
            final = list;
            break;
        }
        // As with the scenes, the list has to be gone before the next round looks, or it would be
        // tapped again.
        engine::Ref<Tarvik::GachaResultTenPresenter> gone(list);
        client->Tap(*list->nextButton->GetNode());
        client->PlayInput();
        client->RunUntil([&] { return !gone; }, kPatientFrames);
    }
    ASSERT_NE(final, nullptr);
    EXPECT_EQ(final->Icons().size(), 10u);
    client->Tap(*final->gachaButton->GetNode());
    client->PlayInput();
    // The performance's level goes; the tutorial's own screen stands again.
    ASSERT_TRUE(client->RunUntil(
        [&] {
            // Comparing the start of the name rules out the whole family of result screens,
            // GachaResult10 included, so the wait cannot end on a step inside the performance.
            return client->CurrentScreen() != "GachaResultTop" &&
                   client->CurrentScreen().rfind("GachaResult", 0) != 0 &&
                   !Vornex::LevelManager::IsTransitioningLevel();
        },
        kPatientFrames));
    EXPECT_EQ(client->CurrentScreen(), "TutorialBase");
}

}  // namespace
}  // namespace tutorial_test
