/*
 * Runs the taps on the album's category and scenario pages and opens the page each button stands
 * for. A tap passes through fixed steps: wait for the click animation, check that the page still
 * exists and the button is still the tap target, play the sound, register a set-up hook if the
 * next page needs one, then push that page. The hook has to be registered before the push so that
 * it is in place when the new level's view loads. Taps on the category page also send a tracking
 * event, while those on the scenario page do not.
 */
#include "game/album/AlbumMenuPresenters.h"

#include <memory>

#include "framework/screens/LevelData.h"
#include "framework/screens/LevelManager.h"
#include "game/album/AlbumCharacterChanger.h"
#include "game/album/AlbumCharacterListPresenters.h"
#include "game/album/AlbumEpisodePresenters.h"
#include "game/album/AlbumStoryPresenters.h"
#include "game/bridges/OfferwallHelper.h"
#include "game/data/master/MasterScenarioRepository.h"
#include "game/data/user/UserStageRepository.h"
#include "game/shell/core/enums/CustomEventName.h"
#include "game/shell/core/enums/CustomEventType.h"
#include "game/shell/core/enums/QuestType.h"
#include "game/shell/core/enums/ScenarioCategoryType.h"
#include "game/shell/ui/presenter/LevelConfigFor.h"
#include "game/sound/SoundManager.h"
#include "game/sound/SoundNameEnum.h"

namespace Tarvik {

namespace {

// Called only after the tap check has passed, so an abandoned tap stays silent.
void PlayOk() {
    SoundManager::Play(SoundNameEnumExtensions::ClipName(SoundNameEnum::SeOk001));
}

// Every album event shares one type and name and passes 0 as its last argument; only the parameter
// string tells the buttons apart.
void TrackAlbumEvent(const char* parameter) {
    OfferwallHelper::SetTrackEvent(CustomEventType::Album, CustomEventName::AlbumWatchCount,
                                   parameter, 0);
}

// The hook that fills a list, or any page whose set-up takes no argument.
template <class P>
void HookInitialize() {
    // The lambda captures nothing and finds the page through the level it is given, so it does not
    // depend on the page that registered it still being alive. If the level has no presenter of
    // type P, nothing is initialized.
    Vornex::LevelManager::OnViewDidLoad([](Vornex::LevelData& level) -> engine::Task {
        if (auto* page = level.FindPresenter<P>()) page->Initialize();
        return {};
    });
}

}  // namespace

engine::Task AlbumCategoryPresenter::ViewDidLoad() {
    // Comes first because the click handlers read the button fields that this call fills.
    SetFieldsFromSceneNodes();
    SubscribeButtonLoop(&AlbumCategoryPresenter::OnClickScenario);
    SubscribeButtonLoop(&AlbumCategoryPresenter::OnClickUnit);
    SubscribeButtonLoop(&AlbumCategoryPresenter::OnClickFamiliar);
    SubscribeButtonLoop(&AlbumCategoryPresenter::OnClickEnemy);
    return {};
}

engine::Task AlbumCategoryPresenter::OnClickBackButton() {
    co_await Vornex::LevelManager::PopLevelAsCoroutine(true);
}

engine::Task AlbumCategoryPresenter::OnClickScenario() {
    // The page can be destroyed while the animation is awaited, which would leave this dangling.
    // The reference is taken beforehand so that the loss can be detected afterwards.
    Self self(this);
    engine::Button* button = buttonScenario.Get();
    co_await OnAnimationClickAsCoroutine(button);
    // The order matters: self is tested first, so a page that has gone ends the handler before the
    // button pointer is used.
    if (!self || !IsTapTarget(button)) co_return;
    PlayOk();
    TrackAlbumEvent("シナリオ");
    co_await Vornex::LevelManager::PushSubLevelAsCoroutine(
        LevelConfigFor(LevelState::AlbumScenario), true);
}

engine::Task AlbumCategoryPresenter::OnClickUnit() {
    // Not a coroutine itself: it returns OpenList's task directly. The event name is a string
    // literal, so the pointer stays valid across the waits inside OpenList.
    return OpenList(Self(this), buttonUnit.Get(), "Unit", LevelState::AlbumUnitChrList);
}

engine::Task AlbumCategoryPresenter::OnClickFamiliar() {
    return OpenList(Self(this), buttonFamiliar.Get(), "Familiar", LevelState::AlbumFamiliarChrList);
}

engine::Task AlbumCategoryPresenter::OnClickEnemy() {
    return OpenList(Self(this), buttonEnemy.Get(), "Enemy", LevelState::AlbumEnemyChrList);
}

// Being static, it has no this to lose. Self, button, event name and target are parameters copied
// into the coroutine's frame, so they survive each suspension.
engine::Task AlbumCategoryPresenter::OpenList(Self self, engine::Button* button,
                                              const char* eventParameter, LevelState list) {
    co_await self->OnAnimationClickAsCoroutine(button);
    if (!self || !IsTapTarget(button)) co_return;
    PlayOk();
    TrackAlbumEvent(eventParameter);
    // The hook's presenter type has to match the level pushed below. For example, buttonUnit
    // passes AlbumUnitChrList, which hooks AlbumUnitCharacterListPresenter and then pushes
    // AlbumUnitChrList. With a mismatch FindPresenter would return null and the list would not be
    // initialized.
    switch (list) {
        case LevelState::AlbumUnitChrList:
            HookInitialize<AlbumUnitCharacterListPresenter>();
            break;
        case LevelState::AlbumFamiliarChrList:
            HookInitialize<AlbumFamiliarCharacterListPresenter>();
            break;
        // Takes the enemy list and also any state without a case of its own, so a new list needs
        // its own case here.
        default:
            HookInitialize<AlbumEnemyCharacterListPresenter>();
            break;
    }
    co_await Vornex::LevelManager::PushLevelAsCoroutine(LevelConfigFor(list), true);
}

bool AlbumScenarioPresenter::HasBeaconScenario() {
    for (const auto& row : UserScenarioRepository::FindAll()) {
        // Null rows and rows whose scenario has no master entry are skipped. With a story row, a
        // row without a master and a beacon row, the loop passes the first two and returns true at
        // the third.
        auto master = row ? MasterScenarioRepository::FindById(row->ScenarioId()) : nullptr;
        if (master && master->CategoryId() == ScenarioCategoryType::Beacon) return true;
    }
    return false;
}

engine::Task AlbumScenarioPresenter::ViewDidLoad() {
    SetFieldsFromSceneNodes();
    SubscribeButtonLoop(&AlbumScenarioPresenter::OnClickStory);
    SubscribeButtonLoop(&AlbumScenarioPresenter::OnClickCharacter);
    // Decided once per load: a beacon scenario gained while this page stays loaded does not change
    // the button until the page loads again.
    const bool extra = HasBeaconScenario();
    // The button and its dummy get opposite states, so one of them takes the place of the other.
    if (engine::Button* button = buttonExtra.Get()) button->GetNode()->SetActive(extra);
    if (engine::Node* dummy = dummyExtraObject.Get()) dummy->SetActive(!extra);
    if (extra) SubscribeButtonLoop(&AlbumScenarioPresenter::OnClickExtra);
    return {};
}

engine::Task AlbumScenarioPresenter::ViewWillActive() {
    // Done on activation and not on load, so the default picture is requested again each time the
    // page becomes active.
    AlbumCharacterChanger::ChangeDefaultCharacterImage();
    return {};
}

engine::Task AlbumScenarioPresenter::OnClickStory() {
    engine::Ref<AlbumScenarioPresenter> self(this);
    engine::Button* button = buttonStory.Get();
    co_await OnAnimationClickAsCoroutine(button);
    if (!self || !IsTapTarget(button)) co_return;
    PlayOk();
    // Written out because this page's Initialize needs a quest type, which HookInitialize cannot
    // pass.
    Vornex::LevelManager::OnViewDidLoad([](Vornex::LevelData& level) -> engine::Task {
        if (auto* page = level.FindPresenter<AlbumStoryTopPresenter>())
            page->Initialize(QuestType::Story);
        return {};
    });
    co_await Vornex::LevelManager::PushSubLevelAsCoroutine(
        LevelConfigFor(LevelState::AlbumStoryTop), true);
}

engine::Task AlbumScenarioPresenter::OnClickCharacter() {
    engine::Ref<AlbumScenarioPresenter> self(this);
    engine::Button* button = buttonCharacter.Get();
    co_await OnAnimationClickAsCoroutine(button);
    if (!self || !IsTapTarget(button)) co_return;
    PlayOk();
    // Registered after the tap check, so an abandoned tap leaves no hook waiting for some other
    // level.
    HookInitialize<AlbumCharacterEpisodeListPresenter>();
    co_await Vornex::LevelManager::PushSubLevelAsCoroutine(
        LevelConfigFor(LevelState::AlbumCharacterEpisodeList), true);
}

// Subscribed only when ViewDidLoad found a beacon scenario, so it does not check for one again.
engine::Task AlbumScenarioPresenter::OnClickExtra() {
    engine::Ref<AlbumScenarioPresenter> self(this);
    engine::Button* button = buttonExtra.Get();
    co_await OnAnimationClickAsCoroutine(button);
    if (!self || !IsTapTarget(button)) co_return;
    PlayOk();
    HookInitialize<AlbumExtraSelectPresenter>();
    co_await Vornex::LevelManager::PushSubLevelAsCoroutine(
        LevelConfigFor(LevelState::AlbumExtraSelect), true);
}

}  // namespace Tarvik
