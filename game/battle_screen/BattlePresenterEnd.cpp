// The end of a battle: the win and lose sequences, the result call and its hand-over, the
// continue restart and the retire sequence.
#include <cmath>

#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "framework/anim/WaitForAnimation.h"
#include "framework/battle/BattleManager.h"
#include "framework/screens/LevelManager.h"
#include "game/api/ApiCallWait.h"
#include "game/battle/BattleSoldier.h"
#include "game/battle/BattleSound.h"
#include "game/battle/BattleSpellController.h"
#include "game/battle_screen/BattlePresenter.h"
#include "game/battle_screen/BattleSlotController.h"
#include "game/battle_screen/api/GetBattleResultHttpClient.h"
#include "game/battle_screen/api/RetireBattleHttpClient.h"
#include "game/data/local/LocalDeviceRepositories.h"
#include "game/data/local/LocalUserRepository.h"
#include "game/data/local/TempTables.h"
#include "game/data/master/MasterScenarioRepository.h"
#include "game/data/master/MasterStageRepository.h"
#include "game/data/user/StaminaManager.h"
#include "game/data/user/UserBasicInfoRepository.h"
#include "game/data/user/UserStageRepository.h"
#include "game/shell/core/enums/BattleGateType.h"
#include "game/shell/ui/presenter/LevelConfigFor.h"
#include "game/shell/ui/presenter/MediatorBetweenBattleAndResult.h"
#include "game/shell/ui/validation/Validation.h"
#include "game/sound/SoundManager.h"

namespace Tarvik {

namespace {

// Runs a battle's end from the first fallen gate to the next level. Win and Lose share the
// endStarted latch, so one sequence runs at a time; a win goes on to the result call, while a loss
// outside the arena offers a continue and otherwise retires. The result and retire paths shut each
// other out through resultRequested and retiring, which are set before their first wait. What the
// result screen needs travels through the mediator, filled partly before the call and partly from
// its reply. ContinueRestart undoes the defeat and opens the latch again.
constexpr const char* kNextScenarioTypeId = "NextScenarioTypeId";
constexpr int kEndingScenarioType = 2;

// Without an account this answers TutorialFinish, so the comparisons with tutorial steps below
// fail and no tutorial progress is written. Callers that need a real account must check for it
// themselves, as WinSequence does.
GameState StateOfAccount() {
    auto account = UserBasicInfoRepository::First();
    return account ? account->GameState() : GameState::TutorialFinish;
}

bool IsStoryOrEvent(const MasterScenarioEntity& row) {
    return row.CategoryId() == ScenarioCategoryType::Story ||
           row.CategoryId() == ScenarioCategoryType::Event;
}

}  // namespace

void BattlePresenter::Win() {
    // The latch is shared with Lose, so when both gates fall close together the first call decides
    // the battle. ContinueRestart clears it.
    if (endStarted) return;
    endStarted = true;
    StartCoroutine(WinSequence(engine::Ref<BattlePresenter>(this)));
}

void BattlePresenter::Lose() {
    if (endStarted) return;
    endStarted = true;
    StartCoroutine(LoseSequence(engine::Ref<BattlePresenter>(this)));
}

engine::Task BattlePresenter::PlayAnimation(engine::Ref<BattlePresenter> self, bool won) {
    // This is a reference to the presenter's own member, not a copy, so self has to be tested
    // after a wait before production is read again.
    engine::Ref<engine::Animator>& production =
        won ? self->winProductionAnimator : self->loseProductionAnimator;
    engine::Animator* a = production.Get();
    if (!a) co_return;
    a->GetNode()->SetActive(true);
    if (!won) BattleSound::Play(self->GetNode()->GetRuntime(), SoundNameEnum::BgmDefeat001);
    // The node was activated just above; the animator gets a frame to start its motion before its
    // end is waited for. It may also be destroyed in that frame, hence the second Get().
    co_await engine::NextFrame();
    if (!self) co_return;
    if (engine::Animator* still = production.Get())
        co_await engine::WaitFor(std::make_shared<Vornex::WaitForAnimation>(still, 0));
}

engine::Task BattlePresenter::WinSequence(engine::Ref<BattlePresenter> self) {
    SoundManager::StopBGM();
    BattleSound::Play(self->GetNode()->GetRuntime(), SoundNameEnum::BgmVictory001);
    // The account is checked on its own because StateOfAccount reports a finished tutorial when
    // there is none, which would let the voice play.
    if (UserBasicInfoRepository::First() && StateOfAccount() != GameState::TutorialStep4)
        self->PlayRandomCharacterVoice(VoiceCategoryType::Victory);
    // Real time keeps this pause at half a second whatever battle speed the player chose.
    co_await engine::WaitForSecondsRealtime(0.5);
    if (!self) co_return;
    self->GenocideForEnemy();
    co_await PlayAnimation(self, true);
    if (!self) co_return;
    // Must be set before GoToResult, since the reply handler passes it to onEnded. A lost battle
    // leaves it false.
    self->won = true;
    co_await self->GoToResult();
}

engine::Task BattlePresenter::LoseSequence(engine::Ref<BattlePresenter> self) {
    SoundManager::StopBGM();
    if (!UserBasicInfoRepository::First()) co_return;
    if (StateOfAccount() != GameState::TutorialStep4)
        self->PlayRandomCharacterVoice(VoiceCategoryType::Defeat);
    co_await engine::WaitForSecondsRealtime(0.5);
    if (!self) co_return;
    // The arena offers no continue: a defeat there is reported like a win, with won still false,
    // and the player's soldiers are not swept.
    if (self->battleScene == BattleSceneType::Arena) {
        co_await PlayAnimation(self, false);
        if (!self) co_return;
        co_await self->GoToResult();
        co_return;
    }
    self->GenocideForPlayer();
    co_await PlayAnimation(self, false);
    if (!self) co_return;
    // The field stands still while the player decides. ContinueRestart restores the speed; without
    // a popup config the battle is retired straight away.
    self->SetTimeScale(0);
    if (auto config = LevelConfigFor(LevelState::BattleContinuePopup))
        Vornex::LevelManager::PushSubLevel(config, true);
    else
        self->Retire(true);
}

engine::Task BattlePresenter::GoToResult() {
    return GoToResultSequence(engine::Ref<BattlePresenter>(this));
}

engine::Task BattlePresenter::GoToResultSequence(engine::Ref<BattlePresenter> self) {
    // One result call per battle, and none once a retire has started.
    if (self->resultRequested || self->retiring) co_return;
    // Set before anything can suspend, so a second call ends at the guard above, and
    // RetireSequenceOf refuses from here on.
    self->resultRequested = true;
    Vornex::BattleManager* manager = self->battleManager.Get();
    if (!manager) co_return;
    // The continue or another path may have ended the battle in the core already, so it is
    // finished here just if it is still running.
    if (!manager->HasBattleFinished()) manager->FinishBattle();
    BattleSoldier* gate = self->playerBase.Get();
    // A missing gate is reported with zero hit points.
    const int gateHp = gate ? gate->Hp() : 0;
    // The seconds are cut to whole ones before being scaled, so 83.7 seconds become 83 and are
    // sent as 83000.
    const int clearTime =
        static_cast<int>(std::floor(manager->GetTimeKeeper().ElapsedTime())) * 1000;
    const std::int64_t stageId = self->localBattle ? self->localBattle->StageId() : 0;

    std::shared_ptr<UserScenarioEntity> userScenario;
    bool scenarioFound = false;
    auto released = MasterScenarioRepository::FindAllByReleaseId(stageId);
    if (released && !released->empty()) {
        auto& prefs = Vornex::LevelManager::Prefs();
        // The type is stored under the preference key and read back for the search, so the stored
        // value stays behind for later readers as well.
        prefs.SetInt(kNextScenarioTypeId, kEndingScenarioType);
        const int type = prefs.GetInt(kNextScenarioTypeId, -1);
        for (const auto& row : *released) {
            // Rows must be of the story or event category and of the wanted type; the first match
            // ends the search and later ones are ignored.
            if (!IsStoryOrEvent(*row) || static_cast<int>(row->TypeId()) != type) continue;
            userScenario = UserScenarioRepository::FindByScenarioId(row->Id());
            // The flag records that a master row matched, apart from what the user's own lookup
            // returned, so the two are handed on separately.
            scenarioFound = true;
            break;
        }
    }
    auto& mediator = MediatorBetweenBattleAndResult::Of(self->GetNode()->GetRuntime());
    mediator.SetMasterScenarioDataIsFound(scenarioFound);
    auto stageRow = UserStageRepository::FindByStageId(stageId);
    // Read before the result is requested, so it describes the stage as it stood before this
    // battle. A stage with no row counts as not yet cleared.
    mediator.SetIsFirstClear(!(stageRow && stageRow->IsCleared()));
    // The three challenge flags are likewise the state before this battle; with no row they are
    // reset, so values from an earlier battle do not linger in the mediator.
    if (auto challenge = UserChallengeRepository::FindByStageId(stageId)) {
        mediator.SetIsClearChallenge(0, challenge->IsClearedChallenge1());
        mediator.SetIsClearChallenge(1, challenge->IsClearedChallenge2());
        mediator.SetIsClearChallenge(2, challenge->IsClearedChallenge3());
    } else {
        mediator.SetIsClearChallenge(false);
    }
    auto client = std::make_shared<GetBattleResultHttpClient>(
        stageId, gateHp, clearTime, mediator.GetListOfDefeatedEnemyKey(),
        mediator.GetListOfDefeatedEnemyValue());
    // The lambda only starts the handler and returns its task. The handler takes its arguments by
    // value, so they live in its own frame and do not depend on the lambda while it waits.
    TarvikHttpClient::Callback onSuccess = [self,
                                            userScenario](std::shared_ptr<ApiCallWait> reply) {
        return OnSuccessGetBattleResultApi(self, std::move(reply), userScenario);
    };
    co_await client->CallRetryAPI(onSuccess);
}

engine::Task BattlePresenter::OnSuccessGetBattleResultApi(
    engine::Ref<BattlePresenter> self, std::shared_ptr<ApiCallWait> reply,
    std::shared_ptr<UserScenarioEntity> scenario) {
    // With the presenter gone or the account invalid, nothing is written and no level is changed.
    if (!self || !Validation::Common::IsValidUserBasicInfo()) co_return;
    const GameState state = StateOfAccount();
    // A tutorial battle moves the saved state one step on, from 2 to 3 or from 4 to 5; other
    // states are left alone. It is saved before the level changes.
    if (state == GameState::TutorialStep2)
        LocalUserRepository::SaveGameStateInTutorial(GameState::TutorialStep3);
    else if (state == GameState::TutorialStep4)
        LocalUserRepository::SaveGameStateInTutorial(GameState::TutorialStep5);
    auto& mediator = MediatorBetweenBattleAndResult::Of(self->GetNode()->GetRuntime());
    std::optional<engine::JsonDict> result;
    // The result stays empty unless the reply, its response and the response's body are all there,
    // and the mediator is then given that empty value in place of older data.
    if (reply)
        if (auto response = reply->Result(); response && response->Result())
            result = *response->Result();
    mediator.SetResultData(std::move(result));
    mediator.SetPostScenarioData(std::move(scenario));
    self->ended = true;
    if (self->battleScene == BattleSceneType::Arena) {
        // In the arena the owner of onEnded decides where to go, so no level is replaced or popped
        // here.
        if (self->onEnded) self->onEnded(self->won);
        co_return;
    }
    if (auto config = LevelConfigFor(LevelState::BattleResult))
        Vornex::LevelManager::ReplaceLevel(config, true);
    else
        Vornex::LevelManager::PopLevel(true);
}

void BattlePresenter::FinishBattle() {
    // The core is ended before the snapshot, so the record is taken from a finished battle.
    if (Vornex::BattleManager* m = battleManager.Get()) m->FinishBattle();
    SetTempUserBattleRepository();
}

void BattlePresenter::SetTempUserBattleRepository() {
    Vornex::BattleManager* m = battleManager.Get();
    if (!m) return;
    BattleSoldier* player = playerBase.Get();
    BattleSoldier* enemy = enemyBase.Get();
    // The snapshot holds both gates' hit points, the elapsed time and the soldiers; a gate that is
    // absent counts as zero.
    TempUserBattleRepository::Record(player ? player->Hp() : 0, enemy ? enemy->Hp() : 0,
                                     m->GetTimeKeeper().ElapsedTime(), m->GetSoldierController());
}

void BattlePresenter::ContinueRestart() {
    Vornex::BattleManager* manager = battleManager.Get();
    // Once a retire has begun the level is on its way out, so the battle must not be revived.
    if (!manager || retiring) return;
    if (engine::Animator* a = loseProductionAnimator.Get()) a->GetNode()->SetActive(false);
    manager->ContinueBattle();
    // Opens the latch again; without this the revived battle could never be won or lost.
    endStarted = false;
    // LoseSequence stopped the music, so the track that was playing, boss or normal, is started
    // again.
    ChageBgm(playingBossBgm);
    SetTimeScale(timeScaleParameterList.empty()
                     ? 1
                     : timeScaleParameterList[static_cast<std::size_t>(timeScaleId)]);
    // The gate is restored before the snapshot below, so the record does not keep the fallen
    // gate's hit points.
    RecoverPlayerBase();
    SetTempUserBattleRepository();
    const float gateX = masterStage ? masterStage->GateDistance(BattleGateType::EnemyBase).x : 0;
    float i = 0;
    // Enemies are sent back to their gate in a row half a unit apart: with the gate at x = 8,
    // three of them stand at 8, 8.5 and 9. The gate carries the Enemy tag too, so it is skipped,
    // and as i grows at the loop's end it leaves no gap.
    for (Vornex::Soldier* s : manager->GetSoldierController().GetSoldierListWidthTag("Enemy")) {
        const auto& tags = s->SoldierTags();
        if (std::find(tags.begin(), tags.end(), "EnemyBase") != tags.end()) continue;
        engine::Vector3 kept = s->CachedLocalPosition();
        kept.x = gateX + 0.5f * i;
        // The cached position and the node's own get the same x, so the two agree; y and z are
        // kept as they were on both sides.
        s->SetCachedLocalPosition(kept);
        engine::Vector3 local = s->GetNode()->LocalPosition();
        local.x = kept.x;
        s->GetNode()->SetLocalPosition(local);
        ++i;
    }
    if (BattleSlotController* bar = battleSlotController.Get()) bar->AllUnitFullRank();
    spiritManager.FullCharge();
    if (BattleSpellController* spell = battleSpellController.Get()) spell->Ready();
}

void BattlePresenter::Retire(bool isLoseProduction) {
    // Repeated calls each start a coroutine, but the guards in RetireSequenceOf let one go
    // through.
    StartCoroutine(RetireSequence(isLoseProduction));
}

engine::Task BattlePresenter::RetireSequence(bool) {
    return RetireSequenceOf(engine::Ref<BattlePresenter>(this));
}

engine::Task BattlePresenter::RetireSequenceOf(engine::Ref<BattlePresenter> self) {
    // A battle whose result is on its way, or whose continue is being paid, is not given up.
    if (self->retiring || self->resultRequested || self->continuePending) co_return;
    self->retiring = true;
    SoundManager::StopBGM();
    // Other kinds of battle are left without a call to the server; they go straight to the stamina
    // update and the pop.
    if (self->battleScene == BattleSceneType::Normal) {
        const std::int64_t stageId = self->localBattle ? self->localBattle->StageId() : 0;
        // The refund is decided when the request is built: exactly 10 real seconds still counts,
        // anything above does not. Time spent waiting for the reply does not change it.
        auto client = std::make_shared<RetireBattleHttpClient>(stageId, self->CanRefund());
        co_await client->CallRetryAPI();
        if (!self) co_return;
    }
    // The account is read after the call, so stamina is updated from the row as it stands then.
    if (auto account = UserBasicInfoRepository::First())
        StaminaManager::UpdateStamina(account->Stamina());
    Vornex::LevelManager::PopLevel(true);
}

}  // namespace Tarvik
