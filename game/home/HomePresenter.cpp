/*
 * Drives the hub screen through its lifecycle hooks and its button taps. Fields are bound on load,
 * music and developer nodes are handled before activation, badges, character and banners on
 * activation, and the rank message on display. Beside these hooks, Arrive walks through login
 * bonus, notices and help one after another and arms the buttons at its end. From then on a tap
 * goes through Push, or OpenNotice for the news button. The coroutines hold the presenter as a Ref
 * and test it after a wait before using it again, since the screen can be gone by then.
 */
#include "game/home/HomePresenter.h"

#include <memory>

#include "engine/core/Log.h"
#include "framework/assets/AssetBundleRepository.h"
#include "framework/screens/LevelConfig.h"
#include "framework/screens/LevelManager.h"
#include "game/bridges/LocalPushManager.h"
#include "game/data/local/LocalDeviceRepositories.h"
#include "game/data/local/LocalUserRepository.h"
#include "game/data/local/TempTables.h"
#include "game/data/user/UserBasicInfoRepository.h"
#include "game/data/user/UserMissionRepository.h"
#include "game/home/NoticePresenter.h"
#include "game/shell/core/constants/AppConfig.h"
#include "game/shell/core/enums/GameExplanationType.h"
#include "game/shell/ui/dialogs/AlertDialogUtility.h"
#include "game/shell/ui/dialogs/DialogWait.h"
#include "game/shell/ui/presenter/LevelConfigFor.h"
#include "game/shell/ui/presenter/ScreenEntrance.h"
#include "game/sound/SoundManager.h"
#include "game/sound/SoundNameEnum.h"

namespace Tarvik {

namespace {

constexpr const char* kConfirmTitle = "確 認";
// The children the developer buttons stand on.
constexpr const char* kDeveloperChildren[] = {"ReceiveButton", "TestButton", "TobbleButton"};

void Play(SoundNameEnum sound) {
    SoundManager::Play(SoundNameEnumExtensions::ClipName(sound));
}

void SafeSetActive(const engine::Ref<engine::Node>& node, bool active) {
    if (engine::Node* n = node.Get()) n->SetActive(active);
}

}  // namespace

bool HomePresenter::DeveloperButtonsEnabled() {
    return AppConfig::AccessPoint != AccessPoint::product;
}

engine::Task HomePresenter::ViewDidLoad() {
    // Fills the Refs declared in the header. The later hooks and the button handlers read them, so
    // this has to come first.
    SetFieldsFromSceneNodes();
    // The reminders follow the account as this visit finds it.
    LocalPushManager::UpdateLocalPush();
    return {};
}

engine::Task HomePresenter::ViewWillActive() {
    Play(SoundNameEnum::BgmHome001);
    SafeSetActive(missionButch, UserMissionRepository::HasNewBatch());
    for (const char* name : kDeveloperChildren)
        for (engine::Node* node : GetNode()->Descendants(true))
            if (node->Name() == name) {
                // Outside product builds the nodes are kept but switched off, so ArmButtons can
                // still find their Refs; in a product build they are destroyed.
                if (DeveloperButtonsEnabled())
                    node->SetActive(false);
                else
                    engine::Destroy(node);
            }
    return {};
}

engine::Task HomePresenter::ViewDidActive() {
    if (auto* character = homeCharacterController.Get()) character->Initialize();
    SetBadges();
    if (auto* banners = homeBannerPresenter.Get()) {
        banners->Initialize();
        banners->PlayBannerScroll();
        banners->DisableScrolling();
    }
    return {};
}

engine::Task HomePresenter::ViewDidDisplay() {
    ReleasedPopup();
    return {};
}

engine::Task HomePresenter::ViewWillDisappear() {
    SoundManager::StopAllVoice();
    return {};
}

engine::Task HomePresenter::ViewWillUnload() {
    Vornex::AssetBundleRepository::UnloadAllByCategoryAssetBundle("Home", true);
    return {};
}

// Redoes just the news mark; the other badges keep what ViewWillActive and SetBadges gave them.
engine::Task HomePresenter::RefreshView() {
    SafeSetActive(newsButch, LocalUserNoticeRepository::HasNewBatch());
    return {};
}

engine::Task HomePresenter::ViewDidCreate() {
    // The arrival runs beside the stack, so its pop-ups open once the reset has settled.
    StartCoroutine(Arrive(Self(this)));
    return {};
}

// Static with a Self parameter, so the coroutine keeps its own copy of the Ref; a member coroutine
// would carry a bare this pointer across the waits.
engine::Task HomePresenter::Arrive(Self self) {
    if (TempLoginBonusRepository::IsNotEmpty()) {
        co_await DialogWait::ShowOk(kConfirmTitle, TempLoginBonusRepository::GetDialogMessage());
        if (!self) co_return;
        // Deleted only after the wait on the dialog, so the rows stay if the screen goes away
        // while it is open.
        TempLoginBonusRepository::DeleteAll();
        // Notices open by themselves only behind a login bonus. Without one, a new notice merely
        // holds back the help below.
        if (LocalUserNoticeRepository::HasNewBatch()) co_await OpenNotice(self);
        if (!self) co_return;
    }
    if (!LocalUserNoticeRepository::HasNewBatch() &&
        !LocalUserRepository::IsReadHelpByGameExplanationType(GameExplanationType::Home)) {
        co_await ScreenEntrance::PushSubLevelAsCoroutine(
            LevelState::TutorialFastPopup, static_cast<std::int64_t>(GameExplanationType::Home),
            true);
        if (!self) co_return;
    }
    self->ArmButtons();
}

// Each handler handed over here is a whole pass, not a mere reaction: its task first waits for a
// tap on its own button and then acts.
void HomePresenter::ArmButtons() {
    SubscribeButtonLoop(&HomePresenter::OnClickQuestButton);
    SubscribeButtonLoop(&HomePresenter::OnClickUnitButton);
    SubscribeButtonLoop(&HomePresenter::OnClickCafeButton);
    SubscribeButtonLoop(&HomePresenter::OnClickNewsButton);
    SubscribeButtonLoop(&HomePresenter::OnClickStorageButton);
    SubscribeButtonLoop(&HomePresenter::OnClickMissionButton);
    SubscribeButtonLoop(&HomePresenter::OnClickPresentBoxButton);
    SubscribeButtonLoop(&HomePresenter::OnClickPlayerInfoButton);
    SubscribeButtonLoop(&HomePresenter::OnClickGachaButton);
    if (DeveloperButtonsEnabled()) {
        if (receiveButton) SubscribeButtonLoop(&HomePresenter::OnClickReceiveButton);
        if (testButton) SubscribeButtonLoop(&HomePresenter::OnClickTestButton);
        if (urlScemeButton) SubscribeButtonLoop(&HomePresenter::OnClickUrlScemeButton);
    }
    buttonsArmed_ = true;
}

engine::Task HomePresenter::OpenNotice(Self self) {
    if (!self) co_return;
    co_await NoticePresenter::Open(nullptr);
}

// Common path of the screen buttons: wait out the click, drop it if the presenter is gone or the
// button is no tap target, play the sound, then open the level. With withArgument set, argument
// goes along, so Quest passes 0; without it, as for Cafe, argument is ignored.
engine::Task HomePresenter::Push(Self self, engine::Button* button, LevelState level,
                                 bool withArgument, std::int64_t argument) {
    co_await self->OnAnimationClickAsCoroutine(button);
    if (!self || !IsTapTarget(button)) co_return;
    Play(SoundNameEnum::SeOk001);
    // A level without a configuration ends in a log entry instead of a push; the tap sound has
    // already played by then.
    if (!LevelConfigFor(level)) {
        engine::Log::Warning("home: no screen " + std::string(ToString(level)) + " to open yet");
        co_return;
    }
    if (withArgument)
        ScreenEntrance::PushLevel(level, argument);
    else
        Vornex::LevelManager::PushLevel(LevelConfigFor(level), true);
}

engine::Task HomePresenter::OnClickQuestButton() {
    return Push(Self(this), questButton.Get(), LevelState::Quest, true, 0);
}
engine::Task HomePresenter::OnClickUnitButton() {
    return Push(Self(this), unitButton.Get(), LevelState::Unit, true, 0);
}
engine::Task HomePresenter::OnClickCafeButton() {
    return Push(Self(this), cafeButton.Get(), LevelState::Cafe, false, 0);
}
engine::Task HomePresenter::OnClickNewsButton() {
    // A static function of a local struct lets the coroutine take Self by value, as Arrive and
    // Push do.
    struct Local {
        static engine::Task Run(Self self) {
            co_await self->OnAnimationClickAsCoroutine(self->newsButton.Get());
            if (!self || !IsTapTarget(self->newsButton.Get())) co_return;
            Play(SoundNameEnum::SeOpen001);
            co_await OpenNotice(self);
        }
    };
    return Local::Run(Self(this));
}
engine::Task HomePresenter::OnClickStorageButton() {
    return Push(Self(this), storageButton.Get(), LevelState::Storage, false, 0);
}
engine::Task HomePresenter::OnClickMissionButton() {
    return Push(Self(this), missionButton.Get(), LevelState::HomeMission, false, 0);
}
engine::Task HomePresenter::OnClickPresentBoxButton() {
    return Push(Self(this), presentBoxButton.Get(), LevelState::HomePresentbox, false, 0);
}
engine::Task HomePresenter::OnClickPlayerInfoButton() {
    return Push(Self(this), playerInfoButton.Get(), LevelState::UserInfo, false, 0);
}
engine::Task HomePresenter::OnClickGachaButton() {
    // 0: no gacha chosen beforehand.
    return Push(Self(this), gachaButton.Get(), LevelState::Gacha, true, 0);
}

void HomePresenter::ReleasedPopup() {
    const std::string text = ReleasedMessage();
    // An empty text also covers a missing user, so the user read below exists whenever the rank is
    // saved. The text is built before the saving because it depends on the rank saved last.
    if (text.empty()) return;
    LocalUserRepository::SaveLastRank(UserBasicInfoRepository::GetCurrentUser()->Rank());
    AlertDialogUtility::ShowDialogOkWithoutReturn(kConfirmTitle, text);
}

}  // namespace Tarvik
