/*
 * Brings the app into a running battle or a finished one without a player. Both functions first
 * save the start of stage 101 locally; StartBattle then opens the battle through its normal
 * entrance and steps frames, while SeedBattleResult fills the mediator that hands a battle over to
 * its result.
 */
#include "game/battle_screen/BattleScreenSamples.h"

#include "engine/core/Node.h"
#include "engine/json/JsonValue.h"
#include "engine/runtime/Runtime.h"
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
    // The coroutine runs on this node, so the node has to outlive the scene change that opening
    // the battle brings.
    engine::DontDestroyOnLoad(node);
    auto* tasks = node->AddComponent<ScreenSampleSteps::SampleTasks>();
    engine::TaskHandle open = tasks->StartCoroutine(BattleEntrance::Open());
    ScreenSampleSteps::StepUntil(
        runtime, [&] { return open.IsDone(); }, 900);
    // At 60 frames a second, 420 frames make the seven seconds of fight.
    ScreenSampleSteps::StepFrames(runtime, 420);
    engine::Destroy(node);
}

void SeedBattleResult(engine::Runtime& runtime) {
    LocalBattleRepository::SaveStartBattleInfomation(101, 1, false, false, false, false);
    auto& mediator = MediatorBetweenBattleAndResult::Of(runtime);
    mediator.SetResultData(engine::JsonDict{{"stageRewardIds", engine::JsonList{1, 2}}});
    mediator.SetIsFirstClear(false);
    mediator.SetIsClearChallenge(0, true);
}

}  // namespace Tarvik::BattleScreenSamples
