// The battle screen: reads the battle the server started, builds the field (background,
// gates, waves, spirit, pooled soldiers), plays the opening and drives each frame what the
// battle core's own step does not; owns the summon bar, the five buttons and the spirit display.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "engine/rx/Disposable.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/battle/BattleManager.h"
#include "framework/screens/AlertDialog.h"
#include "game/battle/BattleSpellController.h"
#include "game/battle/SpiritManager.h"
#include "game/battle_screen/BattleSlotController.h"
#include "game/battle_screen/BattleSpiritController.h"
#include "game/shell/core/constants/AppConfig.h"
#include "game/shell/core/enums/CustomEventName.h"
#include "game/shell/core/enums/VoiceCategoryType.h"
#include "game/shell/ui/presenter/IBattlePresenter.h"
#include "game/shell/ui/presenter/TarvikPresenter.h"
#include "game/shell/ui/presenter/TutorialCommentaryEntrance.h"

namespace Tarvik {

class ApiCallWait;
class BattleSlotController;
class BattleSoldier;
class UserScenarioEntity;
class BattleSpellController;
class BattleSpiritController;
class CharacterSpawner;
class EnemySource;
class LocalBattleEntity;
class MasterStageEntity;

class BattlePresenter : public TarvikPresenter,
                        public IBattlePresenter,
                        public ITutorialCommentaryHost {
    ENGINE_COMPONENT(BattlePresenter)
public:
    static constexpr bool kDeveloperBuild = AppConfig::AccessPoint != AccessPoint::product;
    static constexpr float kUpperLimitTextSeconds = 1;

    BattlePresenter();
    // The layout's template is copied into each level: the copy takes the settings, never a
    // battle's state (its fields bind again from the copy's own nodes).
    BattlePresenter(const BattlePresenter& other);
    BattlePresenter& operator=(const BattlePresenter&) = delete;
    ~BattlePresenter() override;

    // Bound from the level's layout by name.
    engine::Ref<BattleSlotController> battleSlotController;
    engine::Ref<BattleSpellController> battleSpellController;
    engine::Ref<engine::Component> arenaSlotController;
    engine::Ref<engine::Button> buttonPause, buttonQuick, buttonAssist, buttonAuto, buttonSpell;
    engine::Ref<engine::Animator> buttonPauseAnimator, buttonQuickAnimator, buttonAssistAnimator,
        buttonAutoAnimator;
    engine::Ref<BattleSpiritController> spiritUI;
    engine::Ref<engine::Animator> startProductionAnimator, winProductionAnimator,
        loseProductionAnimator;
    engine::Ref<engine::Node> upperLimitText;
    // The two gates' hit points at the top of the screen, filled by their share left.
    engine::Ref<engine::Image> playerGateGauge, enemyGateGauge;
    VORNEX_BIND_FIELDS(BattlePresenter, battleSlotController, battleSpellController, buttonPause,
                       buttonQuick, buttonAssist, buttonAuto, buttonSpell, buttonPauseAnimator,
                       buttonQuickAnimator, buttonAssistAnimator, buttonAutoAnimator, spiritUI,
                       startProductionAnimator, winProductionAnimator, loseProductionAnimator,
                       upperLimitText, playerGateGauge, enemyGateGauge)
public:
    // Run by the level's hook before ViewDidLoad.
    engine::Task Initialize() override;
    // Where the battle goes when it has ended; unset, the level is popped.
    std::function<void(bool won)> onEnded;
    bool Ended() const { return ended; }
    bool Won() const { return won; }
    // The battle could not be built (rows missing, an empty party): a dialog, then back.
    bool Refused() const { return refused; }
    engine::Task ViewDidLoad() override;
    engine::Task ViewWillActive() override;
    engine::Task ViewDidActive() override;
    engine::Task ViewDidDisplay() override;
    engine::Task ViewDidInactive() override;
    engine::Task ViewWillUnload() override;

    // ---- what the field asks ----
    BattleSceneType BattleScene() const override { return battleScene; }
    bool PlayingBossBgm() const override { return playingBossBgm; }
    void ChageBgm(bool isBossBgm) override;
    void HpStopper(bool isOn) override;
    // Adds the whole part of spirit × the gain ability ÷ 10000.
    void SpiritCharge(int spirit) override;

    // ---- what the summon bar and the buttons ask ----
    void SpiritConsume(int spirit);
    void SpiritRankUp();
    int GetSpiritValue() const;
    long long Spirit() const { return GetSpiritValue(); }
    SpiritManager& BattlePresenterSpiritManager() { return spiritManager; }
    const SpiritManager& BattlePresenterSpiritManager() const { return spiritManager; }
    Vornex::BattleManager* BattleManager() const { return battleManager.Get(); }
    // A field built outside this screen (fixtures) drives the bar and the buttons too.
    void SetBattleManager(Vornex::BattleManager& manager) {
        battleManager = engine::Ref<Vornex::BattleManager>(&manager);
    }
    BattleSoldier* EnemyBase() const;
    BattleSoldier* PlayerBase() const;
    void PlayRandomCharacterVoice(VoiceCategoryType voiceCategoryType);
    void RecoverPlayerBase();
    void GenocideForPlayer();
    void GenocideForEnemy();
    void ViewUpperLimitText();
    float ViewUpperLimitTextSec() const { return viewUpperLimitTextSec; }
    std::int64_t BaseStopperEnemyId() const { return baseStopperEnemyId; }
    float ElapsedRealBattleSeconds() const { return elapsedRealBattleSeconds; }
    int TimeScaleId() const { return timeScaleId; }
    const std::vector<float>& TimeScaleParameterList() const { return timeScaleParameterList; }
    bool IsAssistOn() const { return isAssistOn; }
    engine::Node* AssistObject() const { return assistObject.Get(); }
    int TutorialMessageCount() const { return tutorialMessageCount; }
    void SetTutorialMessageCount(int count) { tutorialMessageCount = count; }
    bool IsWaitFinished() const { return isWaitFinished; }
    void SetIsWaitFinished(bool finished) override { isWaitFinished = finished; }
    // The commentary pushed over the battle introduces itself here.
    void SetTutorialScenario(ITutorialCommentary* commentary) override;
    // Back from the pause pop: the chosen speed again, the pause look off.
    void BattleRestart();
    // True from a gate's death on; the pause and the resume pause do nothing then.
    bool HasFinished() const;
    // The battle's end; a later arrival of the other gate's death or the arena's check
    // starts nothing.
    void Win();
    void Lose();
    bool HasEnded() const { return endStarted; }

    // ---- the end of the battle ----
    static constexpr float kRefundSeconds = 10;
    // Reports the battle and hands it over to the result screen.
    engine::Task GoToResult();
    // Ends the battle in the core and records its state (the continue pop's give-up).
    void FinishBattle();
    // Back into play after a bought continue, at the speed chosen before the defeat.
    void ContinueRestart();
    // Starts the retire sequence; the flag has no effect.
    void Retire(bool isLoseProduction);
    // Reports the retreat of a quest battle and leaves the battle level. Runs at most once,
    // and never while the result is being fetched or after a continue was bought.
    engine::Task RetireSequence(bool isLoseProduction);
    bool CanRefund() const { return elapsedRealBattleSeconds <= kRefundSeconds; }
    void SetTempUserBattleRepository();
    bool ResultRequested() const { return resultRequested; }
    bool Retiring() const { return retiring; }
    // A continue is being paid for: nothing retires the battle meanwhile.
    void SetContinuePending(bool pending) { continuePending = pending; }
    // An accepted tap on the summon bar (the tutorial's second sequences start on it).
    void OnAcceptedTap(std::int64_t characterId);
    // Sequences of the tutorial's commentary run so far in this battle, counted once ended.
    bool TutorialSequenceRunning() const { return tutorialSequenceRunning; }
    // The look each of the four button animators was last set to ("on" or "off").
    const std::string& PauseLook() const { return pauseLook; }
    const std::string& QuickLook() const { return quickLook; }
    const std::string& AssistLook() const { return assistLook; }
    const std::string& AutoLook() const { return autoLook; }

    // The maintenance panel's commands, only in builds for developers.
    template <bool D = kDeveloperBuild>
    requires D void FprciedWin() { KillGate(EnemyBase()); }
    template <bool D = kDeveloperBuild>
    requires D void FprciedLose() { KillGate(PlayerBase()); }
    template <bool D = kDeveloperBuild>
    requires D void Genocide() { Sweep(nullptr); }

    // An instance of the screen in a scene without its level (fixtures of the field).
    BattleSceneType battleScene = BattleSceneType::Normal;
    // The player's spirit-gain ability value in ten-thousandths, read when the field is built.
    int spiritGainEfficiency = 10000;
    // Sets the enemy gate's stopper where no gate was placed by this screen.
    std::function<void(bool)> onHpStopper;

protected:
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

private:
    bool PrepareBattle();
    Vornex::BattleManager* BuildField();
    std::string MissingRows(std::int64_t stageId) const;
    void Refuse(const char* message);
    static engine::Task LeaveAfterRefusal(engine::Ref<BattlePresenter> self,
                                          engine::Ref<Vornex::AlertDialog> dialog);
    BattleSoldier* MakeGate(bool player);
    void TrackButton(CustomEventName name);
    void SetBackGround();
    void SetPlayerBase();
    void SetEnemyBase();
    void StartBattle();
    void PoolParty();
    void SetTimeScale(float scale);
    float TimeScale() const;
    void PauseAndOpenPop();
    void assistOn();
    void assistOff();
    void autoOn();
    void autoOff();
    void SetLook(engine::Ref<engine::Animator>& animator, std::string& look, const char* state);
    void Sweep(const char* tag);
    void KillGate(BattleSoldier* gate);
    void EndLevel();
    void ShowGateGauges();
    void ShowLoading(bool show);

    engine::Task WaitForClickOfPause();
    engine::Task WaitForClickOfQuick();
    engine::Task WaitForClickOfAssist();
    engine::Task WaitForClickOfAuto();
    engine::Task WaitForClickOfSpell();
    static engine::Task PauseHandler(engine::Ref<BattlePresenter> self);
    static engine::Task QuickHandler(engine::Ref<BattlePresenter> self);
    static engine::Task AssistHandler(engine::Ref<BattlePresenter> self);
    static engine::Task AutoHandler(engine::Ref<BattlePresenter> self);
    static engine::Task SpellHandler(engine::Ref<BattlePresenter> self);
    static engine::Task DisplaySequence(engine::Ref<BattlePresenter> self);
    static engine::Task UpperLimitTextTask(engine::Ref<BattlePresenter> self);
    static engine::Task WinSequence(engine::Ref<BattlePresenter> self);
    static engine::Task LoseSequence(engine::Ref<BattlePresenter> self);
    static engine::Task GoToResultSequence(engine::Ref<BattlePresenter> self);
    static engine::Task OnSuccessGetBattleResultApi(engine::Ref<BattlePresenter> self,
                                                    std::shared_ptr<ApiCallWait> reply,
                                                    std::shared_ptr<UserScenarioEntity> scenario);
    static engine::Task RetireSequenceOf(engine::Ref<BattlePresenter> self);
    static engine::Task PlayAnimation(engine::Ref<BattlePresenter> self, bool won);
    // The tutorial's commentary sequences.
    void StartTutorialSequence(engine::Task (*sequence)(engine::Ref<BattlePresenter>));
    static engine::Task TutorialStep2_1Task(engine::Ref<BattlePresenter> self);
    static engine::Task TutorialStep2_2Task(engine::Ref<BattlePresenter> self);
    static engine::Task TutorialStep4_1Task(engine::Ref<BattlePresenter> self);
    static engine::Task TutorialStep4_2Task(engine::Ref<BattlePresenter> self);
    static engine::Task OpenCommentary(engine::Ref<BattlePresenter> self, int phase);
    static engine::Task NextCommentary(engine::Ref<BattlePresenter> self, int phase);
    static engine::Task CloseCommentary(engine::Ref<BattlePresenter> self);
    void Arrow(bool enable, const char* spot, bool halfTurn);
    static engine::Task LeaveScene(engine::Ref<BattlePresenter> self);

    engine::Ref<Vornex::BattleManager> battleManager;
    std::shared_ptr<MasterStageEntity> masterStage;
    std::shared_ptr<LocalBattleEntity> localBattle;
    engine::Ref<BattleSoldier> playerBase, enemyBase;
    std::unique_ptr<EnemySource> enemySource;
    SpiritManager spiritManager;
    std::vector<engine::rx::Disposable> spiritSubscriptions;
    std::vector<float> timeScaleParameterList;
    int timeScaleId = 0;
    float elapsedRealBattleSeconds = 0;
    bool playingBossBgm = false;
    engine::Ref<engine::Node> assistObject;
    bool isAssistOn = false;
    std::int64_t baseStopperEnemyId = 0;
    float viewUpperLimitTextSec = 0;
    bool upperLimitTaskRunning = false;
    bool isWaitFinished = false;
    int tutorialMessageCount = 0;
    bool endStarted = false;
    bool resultRequested = false;
    bool retiring = false;
    bool continuePending = false;
    bool tutorialSequenceRunning = false;
    engine::Ref<engine::Component> tutorialCommentary;
    bool initialized = false;
    bool prepared = false;
    bool refused = false;
    bool ended = false;
    bool won = false;
    std::string pauseLook = "off", quickLook = "off", assistLook = "off", autoLook = "off";
};

}  // namespace Tarvik
