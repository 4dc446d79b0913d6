#include "game/battle_screen/BattleScreenSamples.h"

#include "engine/anim/Animator.h"
#include "engine/core/Node.h"
#include "engine/json/JsonValue.h"
#include "engine/runtime/Runtime.h"
#include "framework/screens/LevelData.h"
#include "framework/screens/LevelManager.h"
#include "game/battle_screen/BattlePresenter.h"
#include "game/battle_screen/result/BattleResultPresenter.h"
#include "game/data/local/LocalDeviceRepositories.h"
#include "game/data/local/LocalUserRepository.h"
#include "game/shell/ui/presenter/BattleEntrance.h"
#include "game/shell/ui/presenter/MediatorBetweenBattleAndResult.h"
#include "game/shell/ui/presenter/ScreenSampleSteps.h"

namespace Tarvik::BattleScreenSamples {

void StartBattle(engine::Runtime& runtime) {
    LocalUserRepository::SaveLastSelectPartyNumber(1);
    LocalBattleRepository::SaveStartBattleInfomation(101, 1, true, false, false, false);
    engine::Node* node = engine::Node::Create("BattleSampleTasks");
    engine::DontDestroyOnLoad(node);
    auto* tasks = node->AddComponent<ScreenSampleSteps::SampleTasks>();
    engine::TaskHandle open = tasks->StartCoroutine(BattleEntrance::Open());
    ScreenSampleSteps::StepUntil(
        runtime, [&] { return open.IsDone(); }, 900);
    ScreenSampleSteps::StepFrames(runtime, 420);
    engine::Destroy(node);
}

namespace {
// Plays one banner as the battle shows it and stops at its title's landing; the others hidden.
bool ShowBanner(engine::Runtime& runtime, engine::Ref<engine::Animator> BattlePresenter::*banner) {
    auto* battle = runtime.FindObjectOfType<BattlePresenter>();
    if (!battle) return false;
    for (auto field :
         {&BattlePresenter::startProductionAnimator, &BattlePresenter::winProductionAnimator,
          &BattlePresenter::loseProductionAnimator})
        if (engine::Animator* a = (battle->*field).Get()) a->GetNode()->SetActive(false);
    engine::Animator* shown = (battle->*banner).Get();
    if (!shown) return false;
    shown->GetNode()->SetActive(true);
    shown->Play("production", 0, 0);
    ScreenSampleSteps::StepFrames(runtime, 36);
    return shown->GetNode()->ActiveInHierarchy();
}
}  // namespace

bool ShowStartBanner(engine::Runtime& runtime) {
    return ShowBanner(runtime, &BattlePresenter::startProductionAnimator);
}

bool ShowWinBanner(engine::Runtime& runtime) {
    return ShowBanner(runtime, &BattlePresenter::winProductionAnimator);
}

bool ShowLoseBanner(engine::Runtime& runtime) {
    return ShowBanner(runtime, &BattlePresenter::loseProductionAnimator);
}

void SeedBattleResult(engine::Runtime& runtime) {
    LocalBattleRepository::SaveStartBattleInfomation(101, 1, false, false, false, false);
    auto& mediator = MediatorBetweenBattleAndResult::Of(runtime);
    mediator.SetResultData(engine::JsonDict{{"stageRewardIds", engine::JsonList{1, 2}}});
    mediator.SetIsFirstClear(false);
    mediator.SetIsClearChallenge(0, true);
}

bool ResultOffersNext(engine::Runtime& runtime) {
    auto shown = [] {
        Vornex::LevelData* level = Vornex::LevelManager::ForefrontLevel();
        auto* result = level ? level->FindPresenter<BattleResultPresenter>() : nullptr;
        return result && result->nextButtonRoot && result->nextButtonRoot->ActiveInHierarchy();
    };
    // The boxes open one a second, then the challenge rewards; the buttons come after them.
    if (!ScreenSampleSteps::StepUntil(runtime, shown, 1200)) return false;
    ScreenSampleSteps::StepFrames(runtime, 30);
    return true;
}

}  // namespace Tarvik::BattleScreenSamples
