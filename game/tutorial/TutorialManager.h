// The tutorial's state machine: walks a new account from its first prologue to Home, in step
// with the server's game state and the device's own tutorial state.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/task/Task.h"
#include "framework/component/Singleton.h"
#include "game/data/user/UserCharacterEntity.h"
#include "game/shell/core/enums/GameState.h"

namespace Tarvik {

class TutorialManager : public Vornex::Singleton<TutorialManager> {
    ENGINE_COMPONENT(TutorialManager)
public:
    static constexpr std::int64_t TutorialFirstStageId = 1;
    static constexpr std::int64_t TutorialSecondStageId = 2;
    static constexpr std::int64_t TutorialFirstScenarioId = 1;
    static constexpr std::int64_t TutorialSecondScenarioId = 2;
    static constexpr std::int64_t TutorialThirdScenarioId = 3;
    static constexpr std::int64_t TutorialFourthScenarioId = 4;
    static constexpr std::int64_t TutorialFifthScenarioId = 5;
    static constexpr std::int64_t TutorialGachaId = 1;
    static constexpr std::int32_t TutorialDrawCount = 10;
    // One party number for the battle's request and its local record.
    static constexpr std::int32_t SelectPartyNumber = 1;
    static constexpr std::int64_t LentCharacterMasterId = 190101;
    static constexpr std::int64_t LentCharacterRowId = -1;
    static constexpr double waitForApi = 1.0;

    TutorialManager() = default;
    TutorialManager(const TutorialManager& other) : Singleton(other) {}

    // Resets the stack to "TutorialBase", whose arrival runs the next decision pass.
    static void ResetTutorialBaseLevel();
    // Starts one decision pass on this singleton's own task; returns at once.
    static void NextStep();

    // Waits, stores the state on the device, then posts it; *result is true only on success.
    static engine::Task UpdaterProgress(GameState newState, std::shared_ptr<bool> result);

    // The lent character's two rows (id -1), in memory only.
    static void CreateLentCharacterUserData();
    // Removes both rows and saves both tables.
    static void DeleteLentCharacterUserData();

    // Prologue n (1..5) was started in this run.
    static bool IsReadPrologue(int n);
    bool IsPassRunning() const { return passRunning_; }

private:
    static engine::Task Pass(engine::Ref<TutorialManager> self);
    static engine::Task Decide(engine::Ref<TutorialManager> self);
    static engine::Task RePost(GameState deviceState, bool onFailureRunStep4,
                               engine::Ref<TutorialManager> self);
    static engine::Task ExecuteStepFirst(engine::Ref<TutorialManager> self);
    static engine::Task ExecuteStep1();
    static engine::Task ExecuteStep2(engine::Ref<TutorialManager> self);
    static engine::Task ExecuteStep3();
    static engine::Task ExecuteStep4(engine::Ref<TutorialManager> self);
    static engine::Task ExecuteStep5(engine::Ref<TutorialManager> self);
    static engine::Task ExecuteStep6();
    static engine::Task ExecuteStep7();
    static engine::Task ExecuteStepFinish();
    static engine::Task PlayScenario(std::int64_t scenarioId, int prologue,
                                     engine::Ref<TutorialManager> self);
    static engine::Task PlayBattle(std::int64_t stageId);
    static engine::Task OnSuccessStartBattleApi(std::int64_t stageId);
    static engine::Task OnSuccessDrawGacha(engine::JsonDictPtr result,
                                           std::vector<std::shared_ptr<UserStorageEntity>> before);
    static engine::Task DidAssetBundleFirstDownload();
    static engine::Task DidAssetBundleSecondDownload();
    static engine::Task PostAndNext(GameState state);

    bool readPrologue_[5] = {false, false, false, false, false};
    bool passRunning_ = false;
};

}  // namespace Tarvik
