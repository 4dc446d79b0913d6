/*
 * Runs one battle from the opening of its screen to the way out. ViewWillActive picks normal or
 * arena battle by the active scene's name and has PrepareBattle check the master rows and build
 * the background, gates, enemies, spirit gauge and character pool. ViewDidDisplay then plays the
 * opening and calls StartBattle, after which Update drives the enemies, the spirit and the arena's
 * verdict. The gates' OnDie handlers lead to Win or Lose. The flags refused and prepared tie the
 * steps together: a refused battle skips the later view steps, and Update leaves an unprepared one
 * alone. Coroutines and callbacks hold the presenter by Ref and test it, because the screen can go
 * while they wait.
 */
#include "game/battle_screen/BattlePresenter.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/LayoutAsset.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"
#include "framework/anim/WaitForAnimation.h"
#include "framework/assets/AssetBundleRepository.h"
#include "framework/battle/AttackData.h"
#include "framework/battle/BattleManager.h"
#include "framework/data/TableFile.h"
#include "framework/ext/ExEnum.h"
#include "framework/screens/FadeManager.h"
#include "framework/screens/LevelData.h"
#include "framework/screens/LevelManager.h"
#include "game/battle/BattleCameraController.h"
#include "game/battle/BattleGateLifeController.h"
#include "game/battle/BattlePoolManager.h"
#include "game/battle/BattleSoldier.h"
#include "game/battle/BattleSound.h"
#include "game/battle/BattleSpellController.h"
#include "game/battle/BuiltInFigure.h"
#include "game/battle/CharacterSpawner.h"
#include "game/battle/EffectManager.h"
#include "game/battle/EnemySource.h"
#include "game/battle_screen/BattleParty.h"
#include "game/battle_screen/BattleScene.h"
#include "game/battle_screen/BattleScreenRules.h"
#include "game/battle_screen/BattleSlotController.h"
#include "game/battle_screen/BattleSpiritController.h"
#include "game/data/local/LocalDeviceRepositories.h"
#include "game/data/local/LocalUserRepository.h"
#include "game/data/local/LocalUserSettingReository.h"
#include "game/data/master/MasterCharacterBattleTalkRepository.h"
#include "game/data/master/MasterCharacterRepository.h"
#include "game/data/master/MasterCharacterVoiceRepository.h"
#include "game/data/master/MasterEnemyRepository.h"
#include "game/data/master/MasterPlayerAbilityRepository.h"
#include "game/data/master/MasterStageEnemyRepository.h"
#include "game/data/master/MasterStageRepository.h"
#include "game/data/user/UserBasicInfoRepository.h"
#include "game/data/user/UserPartyNormalRepository.h"
#include "game/shell/core/enums/AssetBundleCategoryType.h"
#include "game/shell/core/enums/BattleGateType.h"
#include "game/shell/core/enums/SceneEnum.h"
#include "game/shell/ui/dialogs/AlertDialogUtility.h"
#include "game/shell/ui/presenter/IArenaSlotController.h"
#include "game/shell/ui/presenter/LoadingManager.h"
#include "game/shell/ui/presenter/MediatorBetweenBattleAndResult.h"
#include "game/shell/ui/validation/Validation.h"
#include "game/sound/SoundManager.h"

namespace Tarvik {

namespace {

constexpr const char* kPlayerBasePath = "AssetBundle/Battle/Bases/PlayerBase";
constexpr const char* kEnemyBasePath = "AssetBundle/Battle/Bases/EnemyBase";
constexpr const char* kBadBattleTitle = "確 認";
constexpr const char* kBadBattleMessage = "バトルデータが正しくありません。";
constexpr const char* kEmptyPartyMessage = "部隊にキャラクターがいません。";
// The kit's battle background, in pixels.
constexpr engine::Vector2 kBackgroundPixels{1136, 640};

// Without an account row the state reads as TutorialFinish, so no tutorial branch is taken.
GameState CurrentGameState() {
    auto account = UserBasicInfoRepository::First();
    return account ? account->GameState() : GameState::TutorialFinish;
}

bool IsTutorial() {
    auto account = UserBasicInfoRepository::First();
    return account && account->IsTutorialState();
}

int Ability(PlayerAbilityType type) {
    return MasterPlayerAbilityRepository::GetAbilityParameter(type);
}

// A node of the layout found by name below root; null when absent.
engine::Node* FindBelow(engine::Node& root, const std::string& name) {
    // The first match wins, so a name used twice below root reaches only the node that Descendants
    // yields first.
    for (engine::Node* d : root.Descendants(true))
        if (d->Name() == name) return d;
    return nullptr;
}

// A layout that lacks the node is left as it is, so callers may name buttons without checking for
// them.
void SetActiveChild(engine::Node& root, const std::string& name, bool active) {
    if (engine::Node* n = FindBelow(root, name)) n->SetActive(active);
}

// A stage without enemy rows gives an empty list, so callers can loop over the result without a
// test.
std::vector<std::shared_ptr<MasterStageEnemyEntity>> StageEnemies(std::int64_t stageId) {
    return MasterStageEnemyRepository::FindAllByStageId(stageId).value_or(
        std::vector<std::shared_ptr<MasterStageEnemyEntity>>{});
}

void ShowNode(engine::Ref<engine::Animator>& animator, bool show) {
    if (engine::Animator* a = animator.Get()) a->GetNode()->SetActive(show);
}

}  // namespace

// Outside a prepared battle (a field built by hand) the gauge has room for any charge.
BattlePresenter::BattlePresenter() {
    // The second argument is the increase efficiency. It stays 0 until PrepareBattle initializes
    // the spirit again with the player's own abilities.
    spiritManager.Initialize(1000000, 0);
}
// A copy takes only the two callbacks, the scene type and the gain efficiency; its spirit starts
// afresh. The spirit subscriptions must not be shared, since their handlers hold a Ref to the
// presenter that made them.
BattlePresenter::BattlePresenter(const BattlePresenter& other)
    : TarvikPresenter(other),
      onEnded(other.onEnded),
      battleScene(other.battleScene),
      spiritGainEfficiency(other.spiritGainEfficiency),
      onHpStopper(other.onHpStopper) {
    spiritManager.Initialize(1000000, 0);
}
BattlePresenter::~BattlePresenter() = default;

// ---- lifecycle ----

engine::Task BattlePresenter::Initialize() {
    // Set first, so that ViewDidLoad does not run all this a second time and subscribe the button
    // loops twice.
    initialized = true;
    SetFieldsFromSceneNodes();
    engine::Time::SetTargetFrameRate(60);
    // The talk table is read as the device holds it now: the master load leaves it out.
    try {
        MasterCharacterBattleTalkRepository::LoadSync();
    } catch (const Vornex::TableFileError& error) {
        // Only a table file error is absorbed here, and the battle goes on. Any other exception
        // leaves Initialize before the field and the buttons are set up.
        engine::Log::Error(std::string("battle: the talk table stays as it was: ") + error.what());
    }
    // The manager comes from the first source that has one: the field already filled, then an
    // object in the running scene, then a field built by BuildField.
    if (!battleManager) {
        auto* found = GetNode()->GetRuntime().FindObjectOfType<Vornex::BattleManager>();
        if (!found) found = BuildField();
        battleManager = engine::Ref<Vornex::BattleManager>(found);
    }
    // All three productions start hidden. DisplaySequence shows the opening one when its turn
    // comes.
    ShowNode(startProductionAnimator, false);
    ShowNode(winProductionAnimator, false);
    ShowNode(loseProductionAnimator, false);
    localBattle = LocalBattleRepository::FirstOrNull();
    SubscribeButtonLoop(&BattlePresenter::WaitForClickOfPause);
    SubscribeButtonLoop(&BattlePresenter::WaitForClickOfQuick);
    SubscribeButtonLoop(&BattlePresenter::WaitForClickOfAssist);
    SubscribeButtonLoop(&BattlePresenter::WaitForClickOfAuto);
    SubscribeButtonLoop(&BattlePresenter::WaitForClickOfSpell);
    playingBossBgm = false;
    return {};
}

Vornex::BattleManager* BattlePresenter::BuildField() {
    return BuildBattleField();
}

engine::Task BattlePresenter::ViewDidLoad() {
    // A push without the starter's hook still gets its field.
    if (!initialized) Initialize();
    LoadingManager::Show();
    return {};
}

// The order matters: battleScene must be settled before PrepareBattle, which branches on it for
// the party check, the gates and the enemies. The buttons come after PrepareBattle, because it
// reads localBattle anew.
engine::Task BattlePresenter::ViewWillActive() {
    engine::Scene* active = GetNode()->GetRuntime().ActiveScene();
    // Any scene other than TarvikBattle counts as the arena, also when there is no active scene.
    const bool normal = active && active->Name() == Vornex::ExEnum::NameOf(SceneEnum::TarvikBattle);
    battleScene = normal ? BattleSceneType::Normal : BattleSceneType::Arena;
    SoundManager::StopAllVoice();
    timeScaleParameterList = {1, 2};
    timeScaleId = 0;
    if (auto* effects = GetNode()->GetRuntime().FindObjectOfType<EffectManager>())
        effects->Initialize();
    // False means that nothing may be fought: either there is no battle manager, or Refuse has
    // opened its dialog. The loading cover comes off here because the rest of the method is
    // skipped.
    if (!PrepareBattle()) {
        LoadingManager::Hide();
        co_return;
    }
    if (normal && battleSpellController) {
        auto party = UserPartyNormalRepository::FindByPartyNumber(
            LocalUserRepository::LastSelectPartyNumber());
        // Without a party row for the last selected number the controller gets spell id 0.
        battleSpellController->Initialize(party ? party->SpellId() : 0);
    }
    engine::Node& root = *GetNode();
    if (!normal) {
        if (BattleSpiritController* ui = spiritUI.Get()) ui->SetActive(false);
        SetActiveChild(root, "Assist_Button", false);
        SetActiveChild(root, "Auto_Button", false);
        SetActiveChild(root, "Spell_Button", false);
        SetActiveChild(root, "ArenaEnemyParty", true);
    } else {
        if (BattleSpiritController* ui = spiritUI.Get()) ui->SetActive(true);
        // The assist and auto buttons appear only when the battle was set up with their amulet;
        // without a local battle row both stay hidden.
        SetActiveChild(root, "Assist_Button", localBattle && localBattle->EnableAmuletSniper());
        SetActiveChild(root, "Auto_Button", localBattle && localBattle->EnableAmuletAutoFamiliar());
        SetActiveChild(root, "ArenaEnemyParty", false);
    }
    if (!Validation::Common::IsValidUserBasicInfo()) co_return;
    // Must follow the amulet lines above, because it hides buttons that they may just have shown.
    if (IsTutorial()) {
        for (const char* name : {"Pause_Button", "Quick_Button", "Assist_Button", "Auto_Button"})
            SetActiveChild(root, name, false);
        // In this step only the button's image node is hidden; Spell_Button itself is not touched.
        if (CurrentGameState() == GameState::TutorialStep2)
            SetActiveChild(root, "Spell_Button_Image", false);
    }
    LoadingManager::Hide();
}

// Checks come first and building second. SetBackGround and the gate methods use masterStage and
// battleManager without testing them, so they may run only after both have been found. On false,
// prepared is not set.
bool BattlePresenter::PrepareBattle() {
    Vornex::BattleManager* manager = battleManager.Get();
    if (!manager) return false;
    manager->GetTimeKeeper().SetTimeScale(1);
    // Every battle hands over its own tally, also one without waves.
    MediatorBetweenBattleAndResult::Of(GetNode()->GetRuntime()).Init();
    localBattle = LocalBattleRepository::FirstOrNull();
    // A missing battle row or a stage id of 0 or less falls back to the default stage, so FindById
    // below is always asked for a real choice.
    const std::int64_t stageId = localBattle && localBattle->StageId() > 0
                                     ? localBattle->StageId()
                                     : MasterCharacterEntity::kDefaultStageId;
    masterStage = MasterStageRepository::FindById(stageId);
    if (std::string missing = MissingRows(stageId); !missing.empty()) {
        engine::Log::Error("battle: " + missing);
        Refuse(kBadBattleMessage);
        return false;
    }
    // Only a normal battle reads the party's character ids for this check; an arena battle passes
    // without it.
    if (battleScene == BattleSceneType::Normal &&
        BattleParty::IsEmpty(BattleParty::CharacterIds())) {
        Refuse(kEmptyPartyMessage);
        return false;
    }
    SetBackGround();
    SetPlayerBase();
    // The enemy gate must stand before the enemy source is filled, since both import calls below
    // are handed enemyBase.
    SetEnemyBase();
    enemySource = std::make_unique<EnemySource>(*manager);
    const float gateX = masterStage->GateDistance(BattleGateType::EnemyBase).x;
    if (battleScene == BattleSceneType::Normal) {
        auto rows = StageEnemies(stageId);
        enemySource->ImportFromStageEnemyEntities(rows, enemyBase.Get(), gateX);
        // Pooling goes by row, not by distinct character: if three rows name the same enemy, its
        // character is pooled three times. The rows were checked by MissingRows, so the lookup is
        // expected to succeed.
        if (auto* spawner = GetNode()->GetRuntime().FindObjectOfType<CharacterSpawner>())
            for (const auto& row : rows)
                if (auto enemy = MasterEnemyRepository::FindById(row->EnemyId()))
                    spawner->PoolCharacter(enemy->CharacterId());
    } else {
        enemySource->SortieEnemyForArenaBattle(enemyBase.Get(), gateX);
    }
    // Read once per battle; SpiritCharge scales every gain with this value.
    spiritGainEfficiency = Ability(PlayerAbilityType::SpiritGainEfficiency);
    spiritManager.Initialize(
        Ability(PlayerAbilityType::SpiritLimit),
        static_cast<float>(Ability(PlayerAbilityType::SpiritIncreaseEfficiency)));
    // Old subscriptions go first. Preparing the same presenter again would otherwise leave two
    // handlers answering each change.
    for (auto& d : spiritSubscriptions) d.Dispose();
    spiritSubscriptions.clear();
    engine::Ref<BattlePresenter> self(this);
    spiritSubscriptions.push_back(
        spiritManager.OnSpiritChangedAsObservable().Subscribe([self](engine::rx::Unit) {
            if (BattlePresenter* p = self.Get(); p && p->spiritUI)
                p->spiritUI->SetCurrentSpirit(p->spiritManager.Value());
        }));
    spiritSubscriptions.push_back(
        spiritManager.OnRankUpAsObservable().Subscribe([self](engine::rx::Unit) {
            if (BattlePresenter* p = self.Get(); p && p->spiritUI) {
                p->spiritUI->SetSpiritLimit(p->spiritManager.Limit());
                p->spiritUI->RankUp(p->spiritManager.Rank());
            }
        }));
    // The handlers were subscribed after Initialize, so the display gets its opening value, limit
    // and rank by hand here.
    if (BattleSpiritController* ui = spiritUI.Get()) {
        ui->Bind();
        ui->SetCurrentSpirit(spiritManager.Value());
        ui->SetSpiritLimit(spiritManager.Limit());
        ui->SetSpiritLevel(spiritManager.Rank());
    }
    PoolParty();
    // Set last, because it lets Update touch the gauges, the enemy source and the spirit, which
    // must all exist by then.
    prepared = true;
    return true;
}

// Returns the first gap found, as text for the log; an empty string means the data is complete. An
// arena battle needs only its stage row. A normal one also needs each enemy row, that enemy's
// character row and the row of each party member.
std::string BattlePresenter::MissingRows(std::int64_t stageId) const {
    if (!masterStage) return "no stage row " + std::to_string(stageId);
    if (battleScene != BattleSceneType::Normal) return {};
    for (const auto& row : StageEnemies(stageId)) {
        auto enemy = MasterEnemyRepository::FindById(row->EnemyId());
        if (!enemy) return "no enemy row " + std::to_string(row->EnemyId());
        if (!MasterCharacterRepository::FindById(enemy->CharacterId()))
            return "no character row " + std::to_string(enemy->CharacterId());
    }
    // Ids of 0 or less are empty slots and are skipped. An entirely empty party therefore passes
    // here and is caught by PrepareBattle's own check.
    for (std::int64_t id : BattleParty::CharacterIds())
        if (id > 0 && !MasterCharacterRepository::FindById(id))
            return "no character row " + std::to_string(id);
    return {};
}

void BattlePresenter::Refuse(const char* message) {
    // Makes ViewDidActive and ViewDidDisplay do nothing, so the slots are not set up and the
    // battle never starts behind the dialog.
    refused = true;
    engine::Ref<BattlePresenter> self(this);
    engine::Ref<Vornex::AlertDialog> dialog(
        AlertDialogUtility::ShowDialogOk(kBadBattleTitle, message));
    // The view is not active yet while the level is being made: the screen stack runs the
    // way back.
    Vornex::LevelManager::Get().StartCoroutine(LeaveAfterRefusal(self, dialog));
}

// Static, with Refs taken by value: the coroutine runs on the level manager and can outlive both
// the presenter and the dialog.
engine::Task BattlePresenter::LeaveAfterRefusal(engine::Ref<BattlePresenter> self,
                                                engine::Ref<Vornex::AlertDialog> dialog) {
    auto moving = [] { return Vornex::LevelManager::IsTransitioningLevel(); };
    // The refusal happens while this level is still being brought in, so the way back waits for
    // that transition to end.
    co_await engine::WaitWhile(moving);
    // Back only once the player has read why: a caller that starts the battle again on the
    // way back (the tutorial) would otherwise start it over and over on its own.
    auto open = [dialog] { return dialog && !dialog->HasDismissed(); };
    // A dialog that no longer exists counts as dismissed, so this wait cannot hang on it.
    co_await engine::WaitWhile(open);
    // If the screen has gone in the meantime, a pop would take away some other level.
    if (!self) co_return;
    Vornex::LevelManager::PopLevel(true);
}

void BattlePresenter::SetBackGround() {
    engine::Ref<engine::LayoutAsset> background = masterStage->LoadBattleBackgroundTemplate();
    engine::Node* node = nullptr;
    if (background) {
        node = background->Instantiate(nullptr);
    } else {
        // No stage picture: the kit's battle background, wide enough for the lane and its
        // margins, its ground under the lanes.
        const float lane = static_cast<float>(masterStage->Distance()) * 0.01f + 8;
        // Scales the picture so that its width covers the lane. With a distance of 1600 the lane
        // is 1600 * 0.01 + 8 = 24 units, and 24 / 1136 gives about 0.021 units per pixel, so the
        // 640 pixels of height become about 13.5 units.
        const float unitsPerPixel = lane / kBackgroundPixels.x;
        node = BuiltInFigure::MakePicture(*battleManager->GetNode(), "Background", "Kit/bg_battle",
                                          unitsPerPixel, kBackgroundPixels.y * 0.3f);
    }
    // The stage's x compensation is in hundredths of a unit and moves the picture left: 200 puts
    // it at x = -2.
    battleManager->AddChild(
        *node, {-0.01f * static_cast<float>(masterStage->PlayerBaseXCompensate()), 0, 5},
        {1, 1, 1});
}

// Builds either gate up to the point where both are alike. Hit points, position and OnDie are left
// to SetPlayerBase and SetEnemyBase.
BattleSoldier* BattlePresenter::MakeGate(bool player) {
    engine::Node* node = nullptr;
    if (auto layout =
            engine::Resources::Load<engine::LayoutAsset>(player ? kPlayerBasePath : kEnemyBasePath))
        node = layout->Instantiate(nullptr);
    // Reached both when the layout is not among the resources and when it yields no node.
    if (!node) {
        // No gate figure among the resources: a kit glyph stands for it.
        node = engine::Node::Create(player ? "PlayerBase" : "EnemyBase");
        BuiltInFigure::MakePicture(*node, "GateFigure", "Kit/icon_home", 0.03f, 48,
                                   player ? "" : "[0.75, 0.4, 0.55, 1]");
    }
    node->SetActive(true);
    auto* gate = node->GetComponent<BattleSoldier>();
    // A layout may bring its own BattleSoldier; one is added only when it does not, so the gate
    // never gets a second.
    if (!gate) gate = node->AddComponent<BattleSoldier>();
    if (player)
        gate->SetTags({"Player", "PlayerBase"}, {});
    else
        gate->SetTags({"Enemy", "EnemyBase"}, {});
    gate->SetGotoRight(player);
    gate->InitializeBase();
    gate->SetDamagePositionX(0.7f);
    return gate;
}

void BattlePresenter::SetPlayerBase() {
    BattleSoldier* gate = MakeGate(true);
    // An arena gate has a single hit point; in a normal battle the player's BaseHealth ability
    // decides.
    const int hp =
        battleScene == BattleSceneType::Arena ? 1 : Ability(PlayerAbilityType::BaseHealth);
    gate->SetHp(hp);
    // The default is the full mark that ShowGateGauges divides by, so it has to be set along with
    // the current hit points.
    gate->SetDefaultHp(hp);
    battleManager->AddSoldier(gate, masterStage->GateDistance(BattleGateType::PlayerBase),
                              {1, 1, 1});
    if (auto* life = gate->GetNode()->GetComponentInChildren<BattleGateLifeController>())
        life->Initialize(hp);
    engine::Ref<BattlePresenter> self(this);
    // The field is finished before Lose runs, so Update no longer brings in enemies or charges
    // spirit while the defeat is handled.
    gate->OnDie = [self] {
        BattlePresenter* p = self.Get();
        if (!p) return;
        if (Vornex::BattleManager* m = p->battleManager.Get()) m->FinishBattle();
        p->Lose();
    };
    playerBase = engine::Ref<BattleSoldier>(gate);
}

void BattlePresenter::SetEnemyBase() {
    BattleSoldier* gate = MakeGate(false);
    const int hp = battleScene == BattleSceneType::Arena ? 1 : masterStage->EnemyBaseHealth();
    gate->SetHp(hp);
    gate->SetDefaultHp(hp);
    // The x of -1, where the player's gate has 1, turns this gate to face the other way, in line
    // with SetGotoRight(false).
    battleManager->AddSoldier(gate, masterStage->GateDistance(BattleGateType::EnemyBase),
                              {-1, 1, 1});
    if (auto* life = gate->GetNode()->GetComponentInChildren<BattleGateLifeController>())
        life->Initialize(hp);
    // Must be set before HpStopper(true) below: without an enemy gate that call goes to the
    // onHpStopper hook instead.
    enemyBase = engine::Ref<BattleSoldier>(gate);
    // Looks for a boss tied to the gate's health. A boss row with a condition of 5000 sets the id
    // and switches the stopper on; one with 10000 does not count. If several rows qualify, the
    // last one's enemy id is kept.
    baseStopperEnemyId = 0;
    for (const auto& row : StageEnemies(masterStage->Id()))
        if (row->IsBoss() && row->ConditionEnemyBaseHealth() <= 9999)
            baseStopperEnemyId = row->EnemyId();
    if (baseStopperEnemyId > 0) HpStopper(true);
    engine::Ref<BattlePresenter> self(this);
    // Unlike the player's gate, this one calls SetTempUserBattleRepository, and does so before the
    // field is finished and Win runs.
    gate->OnDie = [self] {
        BattlePresenter* p = self.Get();
        if (!p) return;
        p->SetTempUserBattleRepository();
        if (Vornex::BattleManager* m = p->battleManager.Get()) m->FinishBattle();
        p->Win();
    };
}

void BattlePresenter::PoolParty() {
    auto* spawner = GetNode()->GetRuntime().FindObjectOfType<CharacterSpawner>();
    if (!spawner) return;
    const BattleParty::Ids ids = BattleParty::CharacterIds();
    for (std::size_t i = 0; i < ids.size(); ++i) {
        if (ids[i] <= 0) continue;
        // The first five slots are pooled once each, any later slot ten times. A party with slots
        // 0 to 4 and slot 5 filled makes 5 + 10 = 15 calls; empty slots make none.
        const int count = i < 5 ? 1 : 10;
        for (int n = 0; n < count; ++n) spawner->PoolCharacter(ids[i]);
    }
}

engine::Task BattlePresenter::ViewDidActive() {
    if (refused) return {};
    // The slots get this presenter only now, after ViewWillActive has prepared the spirit and the
    // pool.
    if (BattleSlotController* bar = battleSlotController.Get()) bar->Initialize(this);
    return {};
}

engine::Task BattlePresenter::ViewDidDisplay() {
    if (refused) return {};
    return DisplaySequence(engine::Ref<BattlePresenter>(this));
}

// Static and driven by a Ref: the presenter may be destroyed during any co_await, so self is
// tested again after each wait before it is used.
engine::Task BattlePresenter::DisplaySequence(engine::Ref<BattlePresenter> self) {
    if (self->battleScene == BattleSceneType::Arena) {
        // The rival panel lays out its icons now, before the battle starts.
        if (!self->arenaSlotController)
            if (auto* panel =
                    self->GetNode()->GetRuntime().FindObjectOfType<IArenaSlotController>())
                self->arenaSlotController = dynamic_cast<engine::Component*>(panel);
        if (auto* arena = dynamic_cast<IArenaSlotController*>(self->arenaSlotController.Get()))
            arena->Initialize(self.Get());
        if (BattleSlotController* bar = self->battleSlotController.Get()) bar->SetIsBotOn(false);
    } else if (BattleSpellController* spell = self->battleSpellController.Get()) {
        // The party spell counts down from the battle's display: it becomes ready by itself.
        spell->StartCoolDownTimer();
    }
    auto setting = LocalUserSettingReository::FirstOrNull();
    // Without a settings row the zoom counts as off.
    const bool zoom = setting && setting->IsEnabledZoomCamera();
    co_await engine::NextFrame();
    if (!self) co_return;
    self->ChageBgm(self->playingBossBgm);
    if (!Validation::Common::IsValidUserBasicInfo()) co_return;
    // The camera runs its own coroutine and is not awaited, so its movement goes on alongside the
    // opening. The zoom effect is played only outside the tutorial and with the setting on.
    if (auto* camera = self->GetNode()->GetRuntime().FindObjectOfType<BattleCameraController>())
        camera->StartCoroutine(IsTutorial() || !zoom ? camera->StartControl()
                                                     : camera->StartEffect());
    // Without an opening animator there is nothing to wait for, and the battle starts straight
    // away.
    if (engine::Animator* opening = self->startProductionAnimator.Get()) {
        opening->GetNode()->SetActive(true);
        co_await engine::WaitFor(std::make_shared<Vornex::WaitForAnimation>(opening, 0));
        if (!self) co_return;
        // The animator is fetched again because it may have been destroyed while its animation was
        // awaited.
        if (engine::Animator* still = self->startProductionAnimator.Get())
            still->GetNode()->SetActive(false);
    }
    // The start does not wait for the fade: battle time is already running while FadeIn is
    // awaited.
    self->StartBattle();
    co_await Vornex::FadeManager::FadeIn();
}

void BattlePresenter::StartBattle() {
    elapsedRealBattleSeconds = 0;
    battleManager->StartBattle();
    // Holds only for the battle; OnDestroy switches multi-touch off again.
    engine::Input::SetMultiTouchEnabled(true);
    if (localBattle && localBattle->EnableAmuletSniper()) {
        isAssistOn = true;
        assistOn();
    }
    if (localBattle && localBattle->EnableAmuletAutoFamiliar()) {
        if (BattleSlotController* bar = battleSlotController.Get()) bar->SetIsBotOn(true);
        autoOn();
    }
    // The account is tested separately because CurrentGameState reports TutorialFinish when there
    // is none, which alone would let the voice play.
    if (UserBasicInfoRepository::First() && CurrentGameState() != GameState::TutorialStep4)
        PlayRandomCharacterVoice(VoiceCategoryType::BattleStart);
    if (CurrentGameState() == GameState::TutorialStep2)
        StartTutorialSequence(&BattlePresenter::TutorialStep2_1Task);
    else if (CurrentGameState() == GameState::TutorialStep4)
        StartTutorialSequence(&BattlePresenter::TutorialStep4_1Task);
}

// The effect and battle pools are emptied before LeaveScene starts loading the main scene in place
// of this one.
engine::Task BattlePresenter::ViewDidInactive() {
    if (auto* effects = GetNode()->GetRuntime().FindObjectOfType<EffectManager>())
        effects->ClearCache();
    BattlePoolManager::Of(GetNode()->GetRuntime()).ClearCache();
    return LeaveScene(engine::Ref<BattlePresenter>(this));
}

// The Single mode load replaces the scene this presenter belongs to, so self is used only before
// the wait and never after it.
engine::Task BattlePresenter::LeaveScene(engine::Ref<BattlePresenter> self) {
    if (!self) co_return;
    auto loading = self->GetNode()->GetRuntime().LoadSceneAsync(
        Vornex::ExEnum::NameOf(SceneEnum::TarvikMain), engine::LoadSceneMode::Single);
    // A load that returned nothing counts as done; otherwise the wait would never end.
    auto loaded = [loading] { return !loading || loading->IsDone(); };
    co_await engine::WaitUntil(loaded);
    if (Vornex::LevelData* common = Vornex::LevelManager::CommonLevel())
        if (engine::Node* view = common->View()) view->SetActive(true);
}

engine::Task BattlePresenter::ViewWillUnload() {
    Vornex::AssetBundleRepository::UnloadAllByCategoryAssetBundle(
        std::string(Vornex::ExEnum::NameOf(AssetBundleCategoryType::Battle)), true);
    return {};
}

// Ends the subscriptions before the enemy source is released.
void BattlePresenter::OnDestroy() {
    for (auto& d : spiritSubscriptions) d.Dispose();
    spiritSubscriptions.clear();
    enemySource.reset();
    engine::Input::SetMultiTouchEnabled(false);
}

// ---- each frame ----

void BattlePresenter::ShowGateGauges() {
    auto show = [](engine::Ref<engine::Image>& gauge, BattleSoldier* gate) {
        engine::Image* image = gauge.Get();
        if (!image || !gate) return;
        // The share of hit points left, kept between 0 and 1: 300 of 1200 fills a quarter. A gate
        // whose full mark is 0 shows an empty gauge instead of dividing by zero. The cast to float
        // keeps the division from being a whole-number one.
        const int full = gate->DefaultHp();
        image->SetFillAmount(
            full > 0 ? std::clamp(static_cast<float>(gate->Hp()) / full, 0.0f, 1.0f) : 0.0f);
    };
    show(playerGateGauge, playerBase.Get());
    show(enemyGateGauge, enemyBase.Get());
}

void BattlePresenter::Update() {
    // Stands before the checks below, so the gauges still follow the gates before the start and
    // after the end, including the last blow.
    if (prepared) ShowGateGauges();
    Vornex::BattleManager* manager = battleManager.Get();
    if (!manager || !prepared || manager->HasBattleFinished()) return;
    // The spawner waits for the start: no enemy enters during the opening.
    if (!manager->HasBattleStarted()) return;
    // Counts real seconds, left out while the time scale is 0. Ten seconds at double speed add ten
    // here, while the spirit below charges by the scaled time.
    if (TimeScale() > 0) elapsedRealBattleSeconds += engine::Time::UnscaledDeltaTime();
    if (enemySource) enemySource->Update();
    spiritManager.ChargeBySeconds(manager->GetTimeKeeper().ScaledDeltaTime());
    if (battleScene == BattleSceneType::Arena) {
        // An arena without rival lists is not decided by them.
        auto* arena = dynamic_cast<IArenaSlotController*>(arenaSlotController.Get());
        BattleSlotController* own = battleSlotController.Get();
        // The rivals are checked first, so if both sides are wiped out in the same frame the
        // player wins. An own bar without icons is not taken as a defeat.
        if (arena && arena->SlotCount() > 0 && arena->CheckExtermination())
            Win();
        else if (own && !own->Icons().empty() && own->CheckExtermination())
            Lose();
    }
}

// Without a manager the scale reads 0, the same as a battle standing still.
float BattlePresenter::TimeScale() const {
    Vornex::BattleManager* m = battleManager.Get();
    return m ? m->GetTimeKeeper().TimeScale() : 0;
}

void BattlePresenter::SetTimeScale(float scale) {
    if (Vornex::BattleManager* m = battleManager.Get()) m->GetTimeKeeper().SetTimeScale(scale);
}

// True as soon as either side knows of the end: endStarted on this screen or the manager's own
// mark.
bool BattlePresenter::HasFinished() const {
    Vornex::BattleManager* m = battleManager.Get();
    return endStarted || (m && m->HasBattleFinished());
}

// ---- the field's questions ----

void BattlePresenter::ChageBgm(bool isBossBgm) {
    // The arena has one tune for everything and leaves playingBossBgm untouched.
    if (battleScene == BattleSceneType::Arena) {
        BattleSound::Play(GetNode()->GetRuntime(), SoundNameEnum::BgmArena001);
        return;
    }
    playingBossBgm = isBossBgm;
    if (!masterStage) return;
    const auto& clip = isBossBgm ? masterStage->BossBgm() : masterStage->Bgm();
    // A stage without a clip name starts nothing here.
    if (clip && !clip->empty()) SoundManager::Play(*clip);
}

// With an enemy gate the stopper is set on it directly. The hook is called only when there is no
// gate.
void BattlePresenter::HpStopper(bool isOn) {
    if (BattleSoldier* gate = enemyBase.Get())
        gate->SetIsStopper(isOn);
    else if (onHpStopper)
        onHpStopper(isOn);
}

void BattlePresenter::SpiritCharge(int spirit) {
    // Only gains given through this call are scaled by the player's ability; SpiritConsume takes
    // its amount unscaled.
    spiritManager.Charge(BattleScreenRules::ScaleByAbility(spirit, spiritGainEfficiency));
}

void BattlePresenter::SpiritConsume(int spirit) {
    spiritManager.AddSpirit(-static_cast<float>(spirit));
}
void BattlePresenter::SpiritRankUp() {
    spiritManager.RankUp();
}
int BattlePresenter::GetSpiritValue() const {
    return spiritManager.Value();
}
BattleSoldier* BattlePresenter::EnemyBase() const {
    return enemyBase.Get();
}
BattleSoldier* BattlePresenter::PlayerBase() const {
    return playerBase.Get();
}

void BattlePresenter::PlayRandomCharacterVoice(VoiceCategoryType category) {
    const BattleParty::Ids ids = BattleParty::CharacterIds();
    std::vector<std::int64_t> units;
    // Draws from the first five slots only. With slots 0, 2 and 3 filled, units holds three ids
    // and the index drawn below is 0, 1 or 2. An empty list must return early, as there would be
    // no valid index.
    for (std::size_t i = 0; i < 5; ++i)
        if (ids[i] > 0) units.push_back(ids[i]);
    if (units.empty() || !battleManager) return;
    Vornex::IRandom& random = battleManager->Random();
    const std::int64_t id =
        units[static_cast<std::size_t>(random.Next(0, static_cast<int>(units.size())))];
    // The voice pick gets the battle's own random source too, so both draws come from the same
    // generator.
    const std::string voice =
        MasterCharacterVoiceRepository::GetBattleVoiceNameByCharacterId(id, category, &random);
    if (!voice.empty()) SoundManager::Play(voice);
}

// Sets the hit points back to the BaseHealth ability, then passes the same number to the life
// display so that the two agree.
void BattlePresenter::RecoverPlayerBase() {
    BattleSoldier* gate = playerBase.Get();
    if (!gate) return;
    const int hp = Ability(PlayerAbilityType::BaseHealth);
    gate->SetHp(hp);
    if (auto* life = gate->GetNode()->GetComponentInChildren<BattleGateLifeController>())
        life->Recover(hp);
}

// Strikes down all soldiers carrying the tag, or every soldier when tag is null, walls excepted.
void BattlePresenter::Sweep(const char* tag) {
    Vornex::BattleManager* manager = battleManager.Get();
    if (!manager) return;
    auto& controller = manager->GetSoldierController();
    std::vector<Vornex::Soldier*> soldiers =
        tag ? controller.GetSoldierListWidthTag(tag) : controller.GetSoldierList();
    // The list is copied into Refs first: resolving a hit can remove soldiers, so each one is
    // tested again just before its turn.
    std::vector<engine::Ref<Vornex::Soldier>> held(soldiers.begin(), soldiers.end());
    for (auto& ref : held) {
        Vornex::Soldier* s = ref.Get();
        if (!s) continue;
        const auto& tags = s->SoldierTags();
        // Soldiers tagged PlayerWall are spared whichever tag was asked for.
        if (std::find(tags.begin(), tags.end(), "PlayerWall") != tags.end()) continue;
        Vornex::AttackData hit({1, 0, 0}, 1, 9999999, 1,
                               std::vector<std::string>{"Enemy", "Player"});
        hit.Parameters() = {"0", "0"};
        s->AddDamagedAttackData(hit);
        // The hit is resolved on the spot, so the soldier has taken it before the loop goes on.
        s->ResolveDamage();
    }
}

// The name says whose soldiers fall: this strikes those tagged Player, and GenocideForEnemy those
// tagged Enemy.
void BattlePresenter::GenocideForPlayer() {
    Sweep("Player");
}
void BattlePresenter::GenocideForEnemy() {
    Sweep("Enemy");
}

void BattlePresenter::KillGate(BattleSoldier* gate) {
    // A gate already at 0 is left alone, so its end is not set off a second time from here.
    if (gate && gate->Hp() > 0) gate->Die();
}

}  // namespace Tarvik
