// A quest battle over the fake game server: the returning player starts stage 101 from Home,
// the battle scene and level open from the started battle, the bot and taps on the bar fight
// the stage's waves, and the enemy gate falls. An arena battle set out against a rival on the
// server opens in the arena's scene and ends only by a gate.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonRenderer.h"
#include "engine/assets/Resources.h"
#include "engine/render/Texture2D.h"
#include "engine/runtime/Runtime.h"
#include "framework/battle/BattleManager.h"
#include "framework/component/ComponentBase.h"
#include "framework/screens/LevelManager.h"
#include "game/api/battle/StartBattleHttpClient.h"
#include "game/arena/api/DepartArenaHttpClient.h"
#include "game/battle/BattleAssistController.h"
#include "game/battle/BattleSoldier.h"
#include "game/battle/BattleSpellController.h"
#include "game/battle_screen/BattleIconController.h"
#include "game/battle_screen/BattlePopups.h"
#include "game/battle_screen/BattlePresenter.h"
#include "game/battle_screen/BattleSlotController.h"
#include "game/data/local/LocalDeviceRepositories.h"
#include "game/data/local/LocalUserRepository.h"
#include "game/data/user/UserBasicInfoRepository.h"
#include "game/shell/ui/presenter/BattleEntrance.h"
#include "game/shell/ui/presenter/MediatorBetweenBattleAndResult.h"
#include "tests/game/battle_screen/BattleOverServerFixture.h"
#include "tests/game/shell/levels/title/TitleFixture.h"

namespace {

using namespace Tarvik;
using battle_screen_test::BattleOverServer;

TEST_F(BattleOverServer, AStartedStageIsFoughtByTheBotAndTapsUntilTheEnemyGateFalls) {
    if (HasFatalFailure()) return;
    const std::int64_t staminaBefore = UserBasicInfoRepository::First()->Stamina();
    StartStage(101, true);
    if (HasFatalFailure()) return;
    EXPECT_LT(UserBasicInfoRepository::First()->Stamina(), staminaBefore);
    EXPECT_EQ(ActiveScene(), "TarvikBattle");
    EXPECT_EQ(presenter->BattleScene(), BattleSceneType::Normal);
    ASSERT_NE(presenter->EnemyBase(), nullptr);
    EXPECT_EQ(presenter->EnemyBase()->Hp(), 1200);   // the stage's gate
    EXPECT_EQ(presenter->PlayerBase()->Hp(), 1500);  // the player's ability

    // The opening runs before the clock: no enemy has entered yet.
    ASSERT_TRUE(client->RunUntil([&] { return Manager().HasBattleStarted(); }, 3000));
    BattleSlotController* bar = presenter->battleSlotController.Get();
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->IsBotOn());  // the auto amulet
    ASSERT_EQ(bar->Icon(5)->CharacterId(), 1101);

    // The player taps the front row's units whenever they are ready; the bot the artifacts.
    int unitSummons = 0;
    bool botSummoned = false;
    const bool ended = client->RunUntil(
        [&] {
            botSummoned =
                botSummoned || bar->Icon(5)->GetBattleIconState() == BattleIconState::Charge;
            for (std::size_t i = 0; i < 2; ++i) {
                BattleIconController* unit = bar->Icon(i);
                if (unit && unit->GetBattleIconState() == BattleIconState::Ready &&
                    unit->SlotIconClicked())
                    ++unitSummons;
            }
            return presenter->HasEnded();
        },
        60 * 60 * 5);
    ASSERT_TRUE(ended) << "enemy gate " << presenter->EnemyBase()->Hp() << ", player gate "
                       << presenter->PlayerBase()->Hp();
    EXPECT_GT(unitSummons, 0);
    EXPECT_TRUE(botSummoned);
    EXPECT_EQ(presenter->EnemyBase()->Hp(), 0);
    EXPECT_GT(presenter->PlayerBase()->Hp(), 0);
    EXPECT_TRUE(Manager().HasBattleFinished());
    // The gauges at the top show the gates as they stand.
    client->Step();
    EXPECT_EQ(presenter->enemyGateGauge->FillAmount(), 0);
    EXPECT_NEAR(presenter->playerGateGauge->FillAmount(),
                static_cast<float>(presenter->PlayerBase()->Hp()) / 1500, 1e-4);
    // The waves were met and defeated: the tally keys them by the enemies' characters.
    const auto defeated =
        MediatorBetweenBattleAndResult::Of(client->Runtime()).GetListOfDefeatedEnemyKey();
    EXPECT_NE(std::find(defeated.begin(), defeated.end(), 9001), defeated.end());

    // The win sequence reports the battle and puts the result screen in its place.
    ASSERT_TRUE(client->RunUntil([&] { return client->CurrentScreen() == "BattleResult"; }, 3000));
    ASSERT_EQ(server->CallsOf("GetBattleResult").size(), 1u);
    EXPECT_TRUE(client->RunUntil([&] { return ActiveScene() == "TarvikMain"; }, 600));
    EXPECT_TRUE(client->log.Errors().empty()) << client->log.Errors().front();
}

// The party spell counts down from the battle's display and becomes ready by itself; cast, it
// counts down again.
TEST_F(BattleOverServer, ThePartySpellBecomesReadyByItselfAndIsCast) {
    if (HasFatalFailure()) return;
    LocalUserRepository::SaveLastSelectPartyNumber(2);  // the third party: it has a spell
    StartStage(101, true);  // the bot holds the field while the minute counts down
    if (HasFatalFailure()) return;
    BattleSpellController* spell = presenter->battleSpellController.Get();
    ASSERT_NE(spell, nullptr);
    ASSERT_TRUE(client->RunUntil([&] { return spell->State() == BattleSpellState::Wait; }, 600));
    const float start = spell->Timer();
    client->StepFrames(600);
    ASSERT_LT(spell->Timer(), start) << "the count-down never moved from " << start;
    ASSERT_TRUE(
        client->RunUntil([&] { return spell->State() == BattleSpellState::Ready; }, 60 * 600))
        << "still " << spell->Timer() << " ms to go";
    spell->PressedButton();
    EXPECT_EQ(spell->State(), BattleSpellState::Wait);
    EXPECT_TRUE(client->log.Errors().empty()) << client->log.Errors().front();
}

// The amulet of the assist sniper brings it onto the field as soon as the battle starts, drawn
// from the kit's picture of it.
TEST_F(BattleOverServer, TheAssistSniperIsSeenInABattleStartedWithItsAmulet) {
    if (HasFatalFailure()) return;
    StartStage(101, false, false, {10102});
    if (HasFatalFailure()) return;
    ASSERT_TRUE(client->RunUntil([&] { return Manager().HasBattleStarted(); }, 3000));
    client->StepFrames(30);
    auto* sniper = client->Runtime().FindObjectOfType<Tarvik::BattleAssistController>();
    ASSERT_NE(sniper, nullptr);
    EXPECT_TRUE(sniper->GetNode()->ActiveInHierarchy());
    auto* figure = sniper->GetNode()->GetComponent<engine::SkeletonAnimation>();
    ASSERT_NE(figure, nullptr);
    ASSERT_NE(figure->GetSkeleton(), nullptr);
    engine::Slot* picture = figure->GetSkeleton()->FindSlot("picture");
    ASSERT_NE(picture, nullptr);
    ASSERT_NE(picture->GetAttachment(), nullptr);
    const std::string region = picture->GetAttachment()->region.empty()
                                   ? picture->GetAttachment()->name
                                   : picture->GetAttachment()->region;
    EXPECT_NE(engine::Resources::Load<engine::Texture2D>(region), nullptr) << region;
    EXPECT_TRUE(client->log.Errors().empty()) << client->log.Errors().front();
}

TEST_F(BattleOverServer, UnansweredWavesBreakThePlayerGateAtDoubleSpeed) {
    if (HasFatalFailure()) return;
    // Stage 103 opens once 102 is cleared.
    server->EditWorld([](engine::JsonDict& world) {
        auto& stages = *world.Find("tables")->AsDict()->Find("userStage")->AsList();
        stages.emplace_back(engine::JsonDict{{"id", 90},
                                             {"userId", 100001},
                                             {"stageId", 102},
                                             {"clearCount", 1},
                                             {"isCleared", true},
                                             {"enable", true}});
    });
    StartStage(103, false);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(client->RunUntil([&] { return Manager().HasBattleStarted(); }, 3000));
    EXPECT_FALSE(presenter->battleSlotController->IsBotOn());
    // The quick button, tapped as a player would: the battle runs at twice the speed.
    client->Tap(*presenter->buttonQuick->GetNode());
    client->PlayInput();
    ASSERT_TRUE(client->RunUntil([&] { return presenter->TimeScaleId() == 1; }, 60));
    EXPECT_FLOAT_EQ(Manager().GetTimeKeeper().TimeScale(), 2);
    EXPECT_EQ(presenter->QuickLook(), "on");

    ASSERT_TRUE(client->RunUntil([&] { return presenter->HasEnded(); }, 60 * 60 * 5))
        << "player gate " << presenter->PlayerBase()->Hp();
    EXPECT_EQ(presenter->PlayerBase()->Hp(), 0);
    EXPECT_GT(presenter->EnemyBase()->Hp(), 0);
    // A finished battle takes no pause.
    client->Tap(*presenter->buttonPause->GetNode());
    client->PlayInput();
    EXPECT_EQ(presenter->PauseLook(), "off");
    // The defeat stops the clock and offers the continue; giving up leaves the battle.
    ASSERT_TRUE(client->RunUntil(
        [&] { return client->Runtime().FindObjectOfType<BattleContinuePopupPresenter>(); }, 3000));
    EXPECT_FLOAT_EQ(Manager().GetTimeKeeper().TimeScale(), 0);
    auto* pop = client->Runtime().FindObjectOfType<BattleContinuePopupPresenter>();
    client->StepFrames(5);
    client->Tap(*pop->noButton->GetNode());
    client->PlayInput();
    ASSERT_TRUE(client->RunUntil([&] { return client->CurrentScreen() == "Home"; }, 3000));
    ASSERT_EQ(server->CallsOf("RetireBattle").size(), 1u);
    EXPECT_EQ(server->CallsOf("RetireBattle")[0].Data().Find("IsStaminaRecover")->AsBool(), false);
    EXPECT_TRUE(client->log.Errors().empty()) << client->log.Errors().front();
}

// A started battle the client cannot build: its dialog, then back to the screen it came from
// in the main scene, nothing of the field left behind.
TEST_F(BattleOverServer, ABattleThatCannotBeBuiltSaysSoAndGoesBack) {
    if (HasFatalFailure()) return;
    struct Case {
        const char* what;
        std::int64_t stageId;
        int partyNumber;
        const char* message;
    };
    const Case cases[] = {
        {"a stage without a master row", 999, 1, "バトルデータが正しくありません。"},
        {"a party number without a party row", 101, 7, "部隊にキャラクターがいません。"},
    };
    // The server knows what this client cannot build (a stage newer than its master rows, a
    // party it has not synced yet) and starts the battle.
    server->Handle("StartBattle", [](const tarvik_test::FakeGameServer::Call&, engine::JsonDict&) {
        tarvik_test::FakeGameServer::Reply reply;
        reply.result = engine::JsonDict{};
        return reply;
    });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LocalUserRepository::SaveLastSelectPartyNumber(c.partyNumber);
        StartStage(c.stageId, false, true);
        if (HasFatalFailure()) return;
        if (presenter) {
            EXPECT_TRUE(presenter->Refused());
        }
        ASSERT_TRUE(client->RunUntil([&] { return client->TopDialog() != nullptr; }, 600));
        EXPECT_EQ(client->MessageOf(*client->TopDialog()), c.message);
        client->TopDialog()->Dismiss();
        ASSERT_TRUE(client->RunUntil([&] { return client->CurrentScreen() == "Home"; }, 3000));
        ASSERT_TRUE(client->RunUntil([&] { return ActiveScene() == "TarvikMain"; }, 600));
        client->StepFrames(2);
        EXPECT_EQ(client->Runtime().FindObjectOfType<Vornex::BattleManager>(), nullptr);
    }
}

// The arena: set out on the server against one of its rivals, the battle opens in the arena's
// scene with both gates at one hit point and without the quest's buttons; its empty rival panel
// decides nothing, the enemy gate's fall ends it with one result call that clears no quest, and
// the arena's screen stays. A rival the server does not know is refused.
TEST_F(BattleOverServer, AnArenaBattleSetOutOnTheServerEndsByItsGateOnly) {
    if (HasFatalFailure()) return;
    constexpr std::int64_t kArenaStage = 2601;
    auto depart = [&](std::int64_t rival) {
        auto call = std::make_shared<DepartArenaHttpClient>(rival);
        auto started = std::make_shared<bool>(false);
        auto onSuccess = [started](std::shared_ptr<ApiCallWait>) -> engine::Task {
            *started = true;
            co_return;
        };
        auto onFailure = [](std::shared_ptr<ApiCallWait>) -> engine::Task { co_return; };
        engine::TaskHandle sent = starter->StartCoroutine(call->CallRetryAPI(onSuccess, onFailure));
        client->RunUntil([&] { return sent.IsDone() || client->TopDialog() != nullptr; },
                         kPatientFrames);
        return *started;
    };
    EXPECT_FALSE(depart(424242));
    EXPECT_EQ(server->World().Find("startedBattle"), nullptr);
    if (client->TopDialog()) client->TopDialog()->Dismiss();
    client->StepFrames(5);
    ASSERT_TRUE(depart(200001));

    bool won = false;
    int ends = 0;
    LocalBattleRepository::SaveStartBattleInfomation(
        kArenaStage, LocalUserRepository::LastSelectPartyNumber(), false, false, false, false);
    engine::TaskHandle open = starter->StartCoroutine(BattleEntrance::Open(true));
    ASSERT_TRUE(client->RunUntil([&] { return open.IsDone(); }, kPatientFrames));
    ASSERT_EQ(client->CurrentScreen(), "Battle");
    EXPECT_EQ(ActiveScene(), "TarvikArena");
    presenter = Vornex::LevelManager::ForefrontLevel()->FindPresenter<BattlePresenter>();
    ASSERT_NE(presenter, nullptr);
    presenter->onEnded = [&](bool w) {
        won = w;
        ++ends;
    };
    ASSERT_TRUE(client->RunUntil([&] { return Manager().HasBattleStarted(); }, 3000));
    EXPECT_EQ(presenter->BattleScene(), BattleSceneType::Arena);
    EXPECT_EQ(presenter->PlayerBase()->Hp(), 1);
    EXPECT_EQ(presenter->EnemyBase()->Hp(), 1);
    for (const char* hidden : {"Assist_Button", "Auto_Button", "Spell_Button"})
        for (engine::Node* n : presenter->GetNode()->Descendants(true))
            if (n->Name() == hidden) {
                EXPECT_FALSE(n->ActiveInHierarchy()) << hidden;
            }

    client->StepFrames(240);
    EXPECT_FALSE(Manager().HasBattleFinished());
    EXPECT_FALSE(presenter->HasEnded());
    EXPECT_TRUE(server->CallsOf("GetBattleResult").empty());

    presenter->EnemyBase()->Die();
    ASSERT_TRUE(client->RunUntil([&] { return ends > 0; }, 3000));
    client->StepFrames(120);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(won);
    auto calls = server->CallsOf("GetBattleResult");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].Data().At("StageId").AsInteger(), kArenaStage);
    EXPECT_EQ(client->CurrentScreen(), "Battle");
    const engine::JsonDict world = server->World();
    EXPECT_EQ(world.Find("startedBattle"), nullptr);
    for (const auto& row : *world.At("tables").AsDict()->At("userStage").AsList())
        EXPECT_NE(row.AsDict()->At("stageId").AsInteger(), kArenaStage);
    EXPECT_TRUE(client->log.Errors().empty()) << client->log.Errors().front();
}

}  // namespace
