// The title's start-up chain with the server: Launch, Login, the replay, the user data and the
// notices, then the hand-over to the asset update and the game, or to the tutorial.
#include "game/shell/levels/title/TitlePresenter.h"

#include <exception>

#include "engine/core/Log.h"
#include "framework/assets/AssetVersionRepository.h"
#include "framework/ext/ExBoolean.h"
#include "framework/screens/FadeManager.h"
#include "framework/screens/LevelManager.h"
#include "framework/time/ServerTime.h"
#include "game/api/HttpClientFactory.h"
#include "game/api/scenario/GetNoticeListHttpClient.h"
#include "game/api/session/GetUserDataHttpClient.h"
#include "game/api/session/LaunchHttpClient.h"
#include "game/api/session/LoginHttpClient.h"
#include "game/assets/DownloadManager.h"
#include "game/bridges/CrashReportHelper.h"
#include "game/data/local/LocalDeviceRepositories.h"
#include "game/data/local/LocalUserRepository.h"
#include "game/data/local/TempTables.h"
#include "game/data/user/StaminaManager.h"
#include "game/data/user/UserBasicInfoRepository.h"
#include "game/data/user/UserCharacterRepository.h"
#include "game/shell/core/constants/AppConfig.h"
#include "game/shell/core/enums/PlatformType.h"
#include "game/shell/ui/dialogs/AlertDialogUtility.h"
#include "game/shell/ui/presenter/LevelConfigFor.h"
#include "game/shell/ui/validation/Validation.h"
#include "game/tutorial/TutorialManager.h"

namespace Tarvik {

namespace {

// "isExam" as the server sends it: a boolean, or its text; absent or anything else is false.
bool ReadIsExam(const engine::JsonValue* value) {
    // A number is neither a boolean nor text, so 1 reads as false. Text that cannot be converted
    // makes the conversion throw, which also ends as false.
    if (!value) return false;
    if (value->IsBool()) return value->AsBool();
    if (value->IsString()) {
        try {
            return Vornex::ExBoolean::ToBoolean(value->AsString());
        } catch (const std::exception&) {
            return false;
        }
    }
    return false;
}

bool IsTutorialOrUnstarted(GameState state) {
    auto value = static_cast<std::int32_t>(state);
    // Both ends count: 0, 100 and 108 give true, 99 and 109 give false.
    return value == 0 || (value >= 100 && value <= 108);
}

// The content server's version list, in memory.
void ClearAssetVersionList() {
    Vornex::AssetVersionRepository::DeleteAll();
}

// The update runs the game's start when the device is in step; the continuation holds
// nothing of this screen, which the update's screens replace.
void StartAssetUpdate() {
    DownloadManager::Initialize([] { return TitlePresenter::StartGame(); }, false);
}

bool HasShowLoginBonus() {
    return TempLoginBonusRepository::HasShowLoginBonus();
}

}  // namespace

// ---- the start-up chain ----

engine::Task TitlePresenter::StartupProcess(bool isAgreed) {
    return Startup(Self(this), isAgreed);
}

engine::Task TitlePresenter::Startup(Self self, bool isAgreed) {
    // Leaves at once if another run is under way, so two chains never overlap on one title.
    if (!isAgreed || !self || self->runningStartup_) co_return;
    // Set before the first wait, so a call that arrives during the request already sees it.
    self->runningStartup_ = true;
    // Kept so that the flag below is reset after success and failure alike, before the error is
    // shown.
    std::exception_ptr failed;
    try {
        auto client = std::make_shared<LaunchHttpClient>(ExPlatformType::GetPlatformValue(),
                                                         LocalUserRepository::UuId());
        // Each reply starts the next step: launch, login, replay, user data if it is due, then
        // notices. The callbacks hold self, so the steps can test whether the title still stands.
        TarvikHttpClient::Callback onSuccess = [self](Call call) {
            return OnSuccessLaunchApi(self, std::move(call));
        };
        co_await client->CallRetryAPI(onSuccess);
    } catch (...) {
        failed = std::current_exception();
    }
    if (self) self->runningStartup_ = false;
    if (failed) {
        // A step that throws ends the chain with a dialog; the title waits for the next tap.
        engine::Log::Error("title: the start-up chain failed: " + engine::Log::Describe(failed));
        // A step may have failed while input was off; without this the title could not take the
        // next tap.
        Vornex::LevelManager::SetActiveEventSystem(true);
        AlertDialogUtility::ShowHttpErrorDialog(TarvikHttpClient::GetErrorMessage(failed));
    }
}

engine::Task TitlePresenter::OnSuccessLaunchApi(Self self, Call call) {
    // Done before the test of self, because the setting belongs to the app and not to the screen.
    // A reply without the entry sets it to false.
    AppConfig::SetIsExam(ReadIsExam(ResultEntry(call, "isExam")));
    if (!self) co_return;
    auto client = std::make_shared<LoginHttpClient>(self->advertisingId);
    TarvikHttpClient::Callback onSuccess = [self](Call login) {
        return OnSuccessExecuteLoginApi(self, std::move(login));
    };
    co_await client->CallRetryAPI(onSuccess);
}

engine::Task TitlePresenter::OnSuccessExecuteLoginApi(Self self, Call call) {
    auto outcome = std::make_shared<HttpClientFactory::ReplayOutcome>();
    // The replay has to finish before the login reply is used. A Stop outcome ends the chain
    // quietly: nothing is thrown, so Startup shows no error dialog.
    co_await HttpClientFactory::ReplayLastApi(outcome);
    if (*outcome == HttpClientFactory::ReplayOutcome::Stop) co_return;
    // Stored now because StartGame later asks these rows whether to open the login bonus or Home.
    if (auto reply = call ? call->Result() : nullptr)
        TempLoginBonusRepository::InsertFromJsonObject(reply->ResultValue());
    LocalUserRepository::SaveLoginTime(Vornex::ServerTime::Now());
    // Ends the chain without throwing, so Startup treats it as a normal end.
    if (!Validation::Common::IsValidUserBasicInfo()) co_return;
    // The flag is set after a cache clear, or when a new id replaced an account whose rows were
    // emptied. When it is not set, the download is skipped and the notices follow directly.
    if (!LocalUserRepository::ShouldGetUserData()) {
        co_await GetNoticeList(self);
        co_return;
    }
    auto client = std::make_shared<GetUserDataHttpClient>();
    TarvikHttpClient::Callback onSuccess = [self](Call) {
        // Cleared on success alone, so a failed download is tried again at the next login.
        LocalUserRepository::SaveShouldGetUserData(false);
        return GetNoticeList(self);
    };
    co_await client->CallRetryAPI(onSuccess);
}

engine::Task TitlePresenter::GetNoticeList(Self self) {
    auto client = std::make_shared<GetNoticeListHttpClient>(0);
    TarvikHttpClient::Callback onSuccess = [self](Call call) {
        return OnSuccessExecuteGetNoticeListApi(self, std::move(call));
    };
    co_await client->CallRetryAPI(onSuccess);
}

engine::Task TitlePresenter::OnSuccessExecuteGetNoticeListApi(Self self, Call call) {
    // A missing or null list is an empty one.
    const engine::JsonValue* list = ResultEntry(call, "noticeList");
    TempNoticeRepository::Insert(list && list->IsList() ? list->AsList()
                                                        : std::make_shared<engine::JsonList>());
    if (auto valid = TempNoticeRepository::FindAllValid())
        for (const auto& notice : *valid)
            LocalUserNoticeRepository::SaveNotice(notice->Id(), notice->StartDate(),
                                                  notice->EndDate());
    TempNoticeRepository::SaveSync(true);

    auto user = UserBasicInfoRepository::GetCurrentUser();
    bool newUser = self && self->newUser;
    // Only a known user past the tutorial states goes on to the update. State 109 with newUser
    // false does; state 100, a missing account row or newUser true leads to the tutorial. If the
    // title is gone, newUser counts as false.
    if (user && !IsTutorialOrUnstarted(user->GameState()) && !newUser) {
        StartAssetUpdate();
        co_return;
    }
    // A new player always starts with the tutorial.
    TutorialManager::ResetTutorialBaseLevel();
    // Used up here, so a later run on the same title goes by the account's state alone.
    if (self) self->newUser = false;
}

engine::Task TitlePresenter::StartGame() {
    // The screen is faded out first, so the loading and the change of level below happen out of
    // sight.
    co_await Vornex::FadeManager::FadeOut();
    ClearAssetVersionList();
    LoadMasterTables();
    CrashReportHelper::Initialize();
    auto user = UserBasicInfoRepository::GetCurrentUser();
    // Without an account row there are no values to start the stamina clock from, so it is left
    // alone.
    if (user)
        StaminaManager::Initialize(user->Stamina(), user->MaxStamina(),
                                   UserPlayerAbilityRepository::RestRecoverTime(),
                                   user->LastRecoveredTime());
    // Created once and kept: a later start from the title finds it and goes on. The wait makes
    // sure it exists before the first main screen opens.
    if (!Vornex::LevelManager::CommonLevel())
        co_await Vornex::LevelManager::CreateCommonLevel(LevelConfigFor(LevelState::Common));
    const LevelState next = HasShowLoginBonus() ? LevelState::LoginBonus : LevelState::Home;
    // The reset destroys the title, which is why this function is static and takes no handle to
    // it.
    co_await Vornex::LevelManager::ResetLevelAsCoroutine(LevelConfigFor(next), true);
}

}  // namespace Tarvik
