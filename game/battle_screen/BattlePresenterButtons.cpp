// The battle screen's five buttons, the pause on resume and the upper-limit notice.
#include "game/battle_screen/BattlePresenter.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonRenderer.h"
#include "engine/assets/LayoutAsset.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"
#include "framework/anim/WaitForAnimation.h"
#include "framework/battle/AttackData.h"
#include "framework/battle/BattleManager.h"
#include "framework/ext/ExEnum.h"
#include "framework/screens/FadeManager.h"
#include "framework/screens/LevelConfig.h"
#include "framework/screens/LevelData.h"
#include "framework/screens/LevelManager.h"
#include "framework/trigger/ExTrigger.h"
#include "game/battle/BattleAssistController.h"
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
#include "game/battle/SkillManager.h"
#include "game/battle_screen/BattleChatPresenter.h"
#include "game/battle_screen/BattleParty.h"
#include "game/battle_screen/BattleScene.h"
#include "game/battle_screen/BattleScreenRules.h"
#include "game/battle_screen/BattleSlotController.h"
#include "game/battle_screen/BattleSpiritController.h"
#include "game/bridges/OfferwallHelper.h"
#include "game/data/local/LocalDeviceRepositories.h"
#include "game/data/local/LocalUserRepository.h"
#include "game/data/local/LocalUserSettingReository.h"
#include "game/data/master/MasterChapterRepository.h"
#include "game/data/master/MasterCharacterRepository.h"
#include "game/data/master/MasterCharacterVoiceRepository.h"
#include "game/data/master/MasterEnemyRepository.h"
#include "game/data/master/MasterPlayerAbilityRepository.h"
#include "game/data/master/MasterStageEnemyRepository.h"
#include "game/data/master/MasterStageRepository.h"
#include "game/data/user/UserBasicInfoRepository.h"
#include "game/data/user/UserPartyNormalRepository.h"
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

// Turns taps on the pause, quick, assist, auto and spell buttons into battle actions, and shows
// the upper-limit notice. A WaitForClick method hands a counted reference to a static coroutine,
// which waits for one click and then works through that reference. Because the screen can go away
// during the wait, the coroutines test the reference again before touching members. Pause, quick
// and restart share timeScaleId and the current time scale: quick picks the speed, pause sets the
// scale to zero, and restart brings the picked speed back.
constexpr const char* kAssistPath = "AssetBundle/Battle/Assist/ba_obj_assist_00";
// Serves both as the key for the registration check and as the name the config is loaded by, so
// the two uses must stay the same string.
constexpr const char* kPausePopup = "BattlePausePopup";

// With no account row this answers false, so a battle run without an account is treated as an
// ordinary one and may be paused on resume.
bool IsTutorial() {
    auto account = UserBasicInfoRepository::First();
    return account && account->IsTutorialState();
}

}  // namespace

// ---- buttons ----

void BattlePresenter::SetLook(engine::Ref<engine::Animator>& animator, std::string& look,
                              const char* state) {
    // The look is recorded before the animator is checked, so PauseLook() and its siblings report
    // the chosen state even when the animator is missing or its node is inactive and nothing is
    // played.
    look = state;
    if (engine::Animator* a = animator.Get(); a && a->GetNode()->ActiveInHierarchy())
        a->Play(state);
}

engine::Task BattlePresenter::WaitForClickOfPause() {
    return PauseHandler(engine::Ref<BattlePresenter>(this));
}
engine::Task BattlePresenter::WaitForClickOfQuick() {
    return QuickHandler(engine::Ref<BattlePresenter>(this));
}
engine::Task BattlePresenter::WaitForClickOfAssist() {
    return AssistHandler(engine::Ref<BattlePresenter>(this));
}
engine::Task BattlePresenter::WaitForClickOfAuto() {
    return AutoHandler(engine::Ref<BattlePresenter>(this));
}
engine::Task BattlePresenter::WaitForClickOfSpell() {
    return SpellHandler(engine::Ref<BattlePresenter>(this));
}

// Shared by the pause button and the return from the background. The callers check HasFinished()
// first; this method does not check it itself.
void BattlePresenter::PauseAndOpenPop() {
    BattleSound::Play(GetNode()->GetRuntime(), SoundNameEnum::SeOpen001);
    // The battle is stopped before the popup is pushed, so no battle time runs behind it. The zero
    // is also what OnApplicationPause and QuickHandler read as "already paused".
    SetTimeScale(0);
    SetLook(buttonPauseAnimator, pauseLook, "on");
    if (Vornex::LevelConfig::IsRegistered(kPausePopup))
        Vornex::LevelManager::PushSubLevel(Vornex::LevelConfig::LoadFromResources(kPausePopup),
                                           false);
}

engine::Task BattlePresenter::PauseHandler(engine::Ref<BattlePresenter> self) {
    co_await self->OnAnimationClickAsCoroutine(self->buttonPause.Get());
    // A gate can fall while the click is awaited, so the end of the battle is tested after the
    // wait and not before it.
    if (!self || self->HasFinished()) co_return;
    self->PauseAndOpenPop();
}

void BattlePresenter::BattleRestart() {
    if (HasFinished()) return;
    // timeScaleId survives the pause and may even have changed during it, so the speed is looked
    // up afresh here. QuickHandler keeps the id within the list, and an empty list falls back to
    // normal speed, 1.
    SetTimeScale(timeScaleParameterList.empty()
                     ? 1
                     : timeScaleParameterList[static_cast<std::size_t>(timeScaleId)]);
    SetLook(buttonPauseAnimator, pauseLook, "off");
}

void BattlePresenter::OnApplicationPause(bool paused) {
    // The call arrives with true on leaving the app and false on coming back; the work is done on
    // the way back. Tutorial battles are left running, since the pause popup would come up over
    // the commentary.
    if (paused || IsTutorial() || HasFinished() || !battleManager) return;
    // A scale of zero means the battle is already stopped, by an open pause popup or by the defeat
    // sequence, and a second popup must not be stacked on top.
    if (!battleManager->HasBattleStarted() || TimeScale() == 0) return;
    PauseAndOpenPop();
}

engine::Task BattlePresenter::QuickHandler(engine::Ref<BattlePresenter> self) {
    co_await self->OnAnimationClickAsCoroutine(self->buttonQuick.Get());
    if (!self) co_return;
    BattleSound::Play(self->GetNode()->GetRuntime(), SoundNameEnum::SeOk001);
    self->TrackButton(CustomEventName::BattleUseQuickCount);
    // With three speeds last is 2, so taps move the id 0, 1, 2 and back to 0. With an empty list
    // last is -1, the test below fails and the id stays 0. The button looks "on" for every speed
    // but the first.
    const int last = static_cast<int>(self->timeScaleParameterList.size()) - 1;
    if (self->timeScaleId < last) {
        ++self->timeScaleId;
        self->SetLook(self->buttonQuickAnimator, self->quickLook, "on");
    } else {
        self->timeScaleId = 0;
        self->SetLook(self->buttonQuickAnimator, self->quickLook, "off");
    }
    // Paused, the new speed waits for the restart.
    if (self->TimeScale() > 0 && !self->timeScaleParameterList.empty())
        self->SetTimeScale(
            self->timeScaleParameterList[static_cast<std::size_t>(self->timeScaleId)]);
}

void BattlePresenter::TrackButton(CustomEventName name) {
    // A battle without a stage row, or whose stage belongs to no chapter, is not tracked, as the
    // event is labelled with the chapter's name.
    if (!masterStage || masterStage->ChapterId() <= 0) return;
    auto chapter = MasterChapterRepository::FindById(masterStage->ChapterId());
    if (!chapter) return;
    // The stage label is the name followed directly by the id: a stage named Forest with id 12 is
    // sent as Forest12. A missing name leaves just the id.
    OfferwallHelper::SetTrackEvent(
        CustomEventType::Battle, name, chapter->Name().value_or(""),
        masterStage->Name().value_or("") + std::to_string(masterStage->Id()), 0);
}

engine::Task BattlePresenter::AssistHandler(engine::Ref<BattlePresenter> self) {
    co_await self->OnAnimationClickAsCoroutine(self->buttonAssist.Get());
    if (!self) co_return;
    BattleSound::Play(self->GetNode()->GetRuntime(), SoundNameEnum::SeOk001);
    // The flag is flipped before the branch, so assistOn and assistOff run with IsAssistOn()
    // already giving the new state.
    self->isAssistOn = !self->isAssistOn;
    if (self->isAssistOn)
        self->assistOn();
    else
        self->assistOff();
}

namespace {

// The sniper's motions over the kit's picture of it, for a build without the figure's
// resource; a layout cannot carry a skeleton, so the gates' way is followed.
constexpr const char* kAssistSkeleton = R"({
  "name": "ba_obj_assist_00",
  "bones": [
    {"name": "root"},
    {"name": "art", "parent": "root", "scaleX": 0.01, "scaleY": 0.01},
    {"name": "picture", "parent": "art"}
  ],
  "slots": [{"name": "picture", "bone": "picture", "attachment": "Battle/ba_obj_assist_00"}],
  "animations": [
    {"name": "in", "duration": 0.5},
    {"name": "wait", "duration": 1},
    {"name": "attack", "duration": 0.5},
    {"name": "out", "duration": 0.5}
  ]
})";

engine::Node* MakeAssistFigure() {
    // Parsed once, on the first call, and shared by later figures; the data is const, so one
    // figure cannot alter another's.
    static const std::shared_ptr<const engine::SkeletonData> skeleton =
        engine::SkeletonData::LoadFromJson(kAssistSkeleton, "ba_obj_assist_00");
    engine::Node* node = engine::Node::Create("ba_obj_assist_00");
    node->AddComponent<engine::SkeletonAnimation>()->SetSkeletonDataAsset(skeleton);
    auto* assist = node->AddComponent<BattleAssistController>();
    // The controller's tail node would otherwise come from the layout; here an empty child takes
    // its place, and as a child it goes along with the figure.
    assist->kiteTail = engine::Ref<engine::Node>(engine::Node::Create("kite_tail", node));
    return node;
}

}  // namespace

void BattlePresenter::assistOn() {
    SetLook(buttonAssistAnimator, assistLook, "on");
    engine::Node* node = nullptr;
    // The layout is tried first, and a failed load or instantiation leaves node null, which leads
    // to the built-in figure. Either way the code below has a node to place.
    if (auto layout = engine::Resources::Load<engine::LayoutAsset>(kAssistPath))
        node = layout->Instantiate(nullptr);
    if (!node) node = MakeAssistFigure();
    node->SetActive(true);
    node->SetPosition({-4, 4, 0});
    // Kept so that assistOff can reach this same figure later; switching on again replaces the
    // reference with the new figure.
    assistObject = engine::Ref<engine::Node>(node);
}

void BattlePresenter::assistOff() {
    SetLook(buttonAssistAnimator, assistLook, "off");
    // The figure is told to leave through its own controller and is not destroyed here. If it has
    // already gone, there is nothing to do.
    if (engine::Node* node = assistObject.Get())
        if (auto* assist = node->GetComponent<BattleAssistController>()) assist->Out();
}

engine::Task BattlePresenter::AutoHandler(engine::Ref<BattlePresenter> self) {
    co_await self->OnAnimationClickAsCoroutine(self->buttonAuto.Get());
    if (!self) co_return;
    BattleSound::Play(self->GetNode()->GetRuntime(), SoundNameEnum::SeOk001);
    BattleSlotController* bar = self->battleSlotController.Get();
    if (!bar) co_return;
    // The bar owns the auto state and the presenter keeps no copy, so the look is chosen by
    // reading the bar again after the change.
    bar->SetIsBotOn(!bar->IsBotOn());
    if (bar->IsBotOn())
        self->autoOn();
    else
        self->autoOff();
}

void BattlePresenter::autoOn() {
    SetLook(buttonAutoAnimator, autoLook, "on");
}
void BattlePresenter::autoOff() {
    SetLook(buttonAutoAnimator, autoLook, "off");
}

engine::Task BattlePresenter::SpellHandler(engine::Ref<BattlePresenter> self) {
    BattleSpellController* spell = self->battleSpellController.Get();
    // A spell that is not ready ends the task at once without waiting for a click, so a caller has
    // to start it again once the spell is ready.
    if (!spell || spell->State() != BattleSpellState::Ready) co_return;
    co_await Vornex::ExTrigger::OnClickAsCoroutine(self->buttonSpell.Get());
    if (!self) co_return;
    // The controller is fetched and its state tested a second time, because the spell may have
    // left Ready, or the controller gone, while the click was awaited. Tracking comes after this
    // test, so a refused tap is not counted.
    BattleSpellController* still = self->battleSpellController.Get();
    if (!still || still->State() != BattleSpellState::Ready) co_return;
    self->TrackButton(CustomEventName::BattleUseSpellCount);
    still->PressedButton();
}

// ---- the upper-limit notice ----

void BattlePresenter::ViewUpperLimitText() {
    engine::Node* notice = upperLimitText.Get();
    // The time is refilled even while the notice is showing, and the running task picks it up. A
    // second call with 0.4 seconds left sets it back to 1, so the notice stays without a second
    // task counting the same value down twice as fast.
    viewUpperLimitTextSec = kUpperLimitTextSeconds;
    if (!notice || notice->ActiveSelf()) return;
    notice->SetActive(true);
    StartCoroutine(UpperLimitTextTask(engine::Ref<BattlePresenter>(this)));
}

engine::Task BattlePresenter::UpperLimitTextTask(engine::Ref<BattlePresenter> self) {
    while (self && self->viewUpperLimitTextSec > 0) {
        // The countdown uses the battle's scaled time, so it follows the battle's speed rather
        // than the wall clock.
        if (Vornex::BattleManager* m = self->battleManager.Get())
            self->viewUpperLimitTextSec -= m->GetTimeKeeper().ScaledDeltaTime();
        co_await engine::NextFrame();
    }
    if (!self) co_return;
    if (engine::Node* notice = self->upperLimitText.Get()) notice->SetActive(false);
}

}  // namespace Tarvik
