/*
 * Runs the title screen from loading the tables to the hand-over to the asset update or the
 * tutorial. Load prepares tables, user id, volumes and labels; the button loops start once the
 * advertising identifier request has answered. A tap on start leads through Start to Startup,
 * where the success callback of one API call makes the next: launch, login, user data if wanted,
 * notices. The coroutines take a Self handle and test it after waits, since the screen may be gone
 * by then. runningStartup_ keeps a second chain from starting, and newUser sends a fresh account
 * to the tutorial.
 */
#include "game/shell/title/TitlePresenter.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/platform/AdvertisingIdentifier.h"
#include "framework/assets/AssetVersionRepository.h"
#include "framework/data/SaveLocationConstants.h"
#include "framework/ext/ExBoolean.h"
#include "framework/ext/ExIO.h"
#include "framework/ext/ExString.h"
#include "framework/screens/FadeManager.h"
#include "framework/screens/LevelConfig.h"
#include "framework/screens/LevelManager.h"
#include "framework/screens/LevelManagerExtentions.h"
#include "framework/time/ServerTime.h"
#include "framework/trigger/ExTrigger.h"
#include "game/api/HttpClientFactory.h"
#include "game/api/scenario/GetNoticeListHttpClient.h"
#include "game/api/session/GetUniqueIdHttpClient.h"
#include "game/api/session/GetUserDataHttpClient.h"
#include "game/api/session/LaunchHttpClient.h"
#include "game/api/session/LoginHttpClient.h"
#include "game/assets/DownloadManager.h"
#include "game/bridges/CrashReportHelper.h"
#include "game/bridges/LocalPushManager.h"
#include "game/data/local/LocalDataLoader.h"
#include "game/data/local/LocalDeviceRepositories.h"
#include "game/data/local/LocalUserRepository.h"
#include "game/data/local/LocalUserSettingReository.h"
#include "game/data/local/TempTables.h"
#include "game/data/master/MasterDataLoader.h"
#include "game/data/user/StaminaManager.h"
#include "game/data/user/UserBasicInfoRepository.h"
#include "game/data/user/UserCharacterRepository.h"
#include "game/data/user/UserDataLoader.h"
#include "game/profile/CommonUserAgreementPresenter.h"
#include "game/shell/constants/AppConfig.h"
#include "game/shell/dialogs/AlertDialogUtility.h"
#include "game/shell/dialogs/DialogWait.h"
#include "game/shell/enums/PlatformType.h"
#include "game/shell/presenter/LevelUtility.h"
#include "game/shell/validation/Validation.h"
#include "game/sound/SoundManager.h"
#include "game/sound/SoundNameEnum.h"
#include "game/tutorial/TutorialManager.h"

namespace Tarvik {

namespace {

void Play(SoundNameEnum sound) {
    SoundManager::Play(SoundNameEnumExtensions::ClipName(sound));
}

// The reply's result entry, or null.
const engine::JsonValue* ResultEntry(const TitlePresenter::Call& call, std::string_view key) {
    // A null at any stage (no call, no reply, no result) ends as null, so callers have one check
    // to make. The entry belongs to the reply: use it only while the call is held.
    if (!call) return nullptr;
    auto reply = call->Result();
    if (!reply || !reply->Result()) return nullptr;
    return reply->Result()->Find(key);
}

// "isExam" as the server sends it: a boolean, or its text; absent or anything else is false.
bool ReadIsExam(const engine::JsonValue* value) {
    if (!value) return false;
    if (value->IsBool()) return value->AsBool();
    if (value->IsString()) {
        try {
            return Vornex::ExBoolean::ToBoolean(value->AsString());
        } catch (const std::exception&) {
            // Text that can't be read as a boolean must not stop the start-up chain, so the
            // exception ends here.
            return false;
        }
    }
    return false;
}

// The screen still stands and takes input: a wait for a tap also ends when it is taken down.
bool Shown(const TitlePresenter::Self& self) {
    return self && self->GetNode()->ActiveInHierarchy() &&
           !Vornex::LevelManager::IsTransitioningLevel();
}

// True for 0 and for 100 to 108 inclusive: 108 still leads to the tutorial, 109 goes on to the
// game.
bool IsTutorialOrUnstarted(GameState state) {
    auto value = static_cast<std::int32_t>(state);
    return value == 0 || (value >= 100 && value <= 108);
}

// The master tables from their files; the names of those that failed (fetched anew).
std::vector<std::string> LoadMasterTables() {
    return MasterDataLoader::Load();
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

// ---- loading ----

bool TitlePresenter::isNewUser() {
    // A stored uuid settles it: the user is not new. With a device row but an empty uuid, a user
    // row counts only if its id is above 0; with no device row, the mere presence of a user row
    // decides. This reads the repositories, so the tables must be loaded first.
    auto device = LocalUserRepository::FirstOrNull();
    auto user = UserBasicInfoRepository::GetCurrentUser();
    if (!device) return !user;
    if (!device->Uuid().empty()) return false;
    return !user || user->UserId() <= 0;
}

engine::Task TitlePresenter::ViewDidLoad() {
    // The fields come first, because Load ends by writing to the labels.
    SetFieldsFromSceneNodes();
    return Load(Self(this));
}

engine::Task TitlePresenter::Load(Self self) {
    // The tables come before everything else here: isNewUser, the settings and the labels all read
    // from them.
    LoadTables();
    LocalPushManager::Initialize();
    if (isNewUser()) co_await CreateUserData(self);
    // The id request may outlast the screen; without this check ShowLabels below would be called
    // on a presenter that is gone.
    if (!self) co_return;
    LocalUserSettingReository::Initialize();
    LocalBattleRepository::Initialize();
    // Read after Initialize, so the volumes are taken from prepared settings, and set before the
    // title music starts.
    LocalUserSettingEntity setting = LocalUserSettingReository::Current();
    SoundManager::SetDefaultVolume("BGM", setting.BgmVolume());
    SoundManager::SetDefaultVolume("SE", setting.SeVolume());
    SoundManager::SetDefaultVolume("Voice", setting.VoiceVolume());
    Play(SoundNameEnum::BgmTitle001);
    self->ShowLabels();
}

void TitlePresenter::LoadTables() {
    for (const std::string& table : LoadMasterTables())
        engine::Log::Warning("title: the master table " + table + " is fetched anew");
    // Both loads run before either result is looked at, so damage in the user tables doesn't keep
    // the device tables from loading.
    auto damagedUser = UserDataLoader::Load();
    auto damagedDevice = LocalDataLoader::Load();
    for (const auto& damaged : damagedUser)
        engine::Log::Warning("title: " + damaged.table + " is damaged: " + damaged.error);
    for (const auto& damaged : damagedDevice)
        engine::Log::Warning("title: " + damaged.table + " is damaged: " + damaged.error);
    // A damaged file counts as missing, and so does an account without its row: the next
    // login brings the whole state again.
    if (!damagedUser.empty() || !damagedDevice.empty() ||
        !UserBasicInfoRepository::GetCurrentUser())
        LocalUserRepository::SaveShouldGetUserData(true);
}

void TitlePresenter::ShowLabels() {
    if (versionLabel) {
        // On the product access point the version stands alone; elsewhere a second line adds the
        // build number, so version 1.2.0 with build 45 shows "1.2.0" above "ビルド番号:45".
        if (ExAccessPoint::IsProduct(AppConfig::AccessPoint))
            versionLabel->SetText(AppConfig::AppVersion());
        else
            versionLabel->SetText(Vornex::ExString::Format(
                "{0}\nビルド番号:{1}", AppConfig::AppVersion(), AppConfig::BuildNumber));
    }
    if (userIdLabel) userIdLabel->SetText(UserBasicInfoRepository::CustomerIdToString());
}

// Called from Load for a new user and again from Start if there is still no uuid by the time of
// the tap.
engine::Task TitlePresenter::CreateUserData(Self self) {
    auto client = std::make_shared<GetUniqueIdHttpClient>();
    TarvikHttpClient::Callback onSuccess = [self](Call call) {
        return OnSuccessCreateUserData(self, std::move(call));
    };
    co_await client->CallRetryAPI(onSuccess);
}

engine::Task TitlePresenter::OnSuccessCreateUserData(Self self, Call call) {
    const engine::JsonValue* uuid = ResultEntry(call, "uuid");
    // Throwing here keeps an empty uuid from being saved, which Start would take for no id at all.
    if (!uuid || !uuid->IsString() || uuid->AsString().empty())
        throw std::runtime_error("GetUniqueId: the reply carries no uuid");
    if (UserBasicInfoRepository::GetCurrentUser()) {
        // Rows of another account must not pass for the new one's.
        auto emptied = UserDataLoader::Delete();
        co_await emptied;
        // The files go only after the table deletion has been awaited. The flag is set next
        // because the new account then has no rows on the device; where there was no user row to
        // begin with, LoadTables has set the same flag.
        Vornex::ExIO::DeleteAllFilesAndDirectories(Vornex::SaveLocationConstants::UserData());
        LocalUserRepository::SaveShouldGetUserData(true);
    }
    LocalUserRepository::SaveUUId(uuid->AsString());
    // The uuid is saved even if the screen has gone; only the mark for the tutorial needs the
    // presenter.
    if (self) self->newUser = true;
}

// ---- buttons ----

engine::Task TitlePresenter::ViewDidCreate() {
    // The callback may come after the screen is gone, so it holds a Self and tests it rather than
    // using a bare this.
    Self self(this);
    engine::AdvertisingIdentifier::Request(
        [self](const std::string& advertId, bool trackingEnabled, const std::string& error) {
            if (self) self->GetAdvertisingIdentifier(advertId, trackingEnabled, error);
        });
    return {};
}

void TitlePresenter::GetAdvertisingIdentifier(const std::string& advertId, bool,
                                              const std::string& error) {
    // On failure the error text takes the identifier's place and is what the login client
    // receives. The loops start in either case, so a refused identifier doesn't leave the buttons
    // dead.
    advertisingId = advertId.empty() ? "failed get advertisingId : " + error : advertId;
    StartButtonLoops();
}

void TitlePresenter::StartButtonLoops() {
    // A second answer to the identifier request would otherwise subscribe both buttons twice.
    if (loopsStarted_) return;
    loopsStarted_ = true;
    SubscribeButtonLoop(&TitlePresenter::StartRoutine);
    SubscribeButtonLoop(&TitlePresenter::OnClickMenuButton);
}

engine::Task TitlePresenter::OnClickMenuButton() {
    return Menu(Self(this));
}

engine::Task TitlePresenter::Menu(Self self) {
    co_await self->OnAnimationClickAsCoroutine(self->menuButton.Get());
    // The screen can be taken down or a transition can begin during the click animation; the
    // pop-up must not be pushed then.
    if (!Shown(self)) co_return;
    Play(SoundNameEnum::SeOpen001);
    Vornex::LevelManager::PushSubLevel(Vornex::LevelConfig::LoadFromResources("CommonTitleMenuPop"),
                                       true);
}

engine::Task TitlePresenter::StartRoutine() {
    return Start(Self(this));
}

engine::Task TitlePresenter::Start(Self self) {
    engine::TaskHandle click = Vornex::ExTrigger::OnClickAsCoroutine(self->startButton.Get());
    co_await click;
    // A screen being taken down ends the wait without a tap.
    if (!Shown(self) || self->runningStartup_) co_return;
    Play(SoundNameEnum::SeStart001);
    if (LocalUserRepository::HasMigrated()) {
        // Shared between this coroutine and the dialog. It starts as false, so the data is cleared
        // only after an explicit yes; the title is reset whatever the answer.
        auto yes = std::make_shared<bool>(false);
        co_await DialogWait::ShowYesNo("確 認", kMigratedMessage, yes);
        if (*yes && self) co_await self->migrationAssistant.ClearLocalData();
        LevelUtility::GoTitleLevel();
        co_return;
    }
    if (LocalUserRepository::UuId().empty()) {
        // No id yet (the load's request failed, or the data was wiped): get one first.
        co_await CreateUserData(self);
        // Still no id means the request brought none, so the routine ends here without launching.
        if (!self || LocalUserRepository::UuId().empty()) co_return;
    }
    if (!LocalUserRepository::HasAgreedTerms()) {
        // The rest of the start-up can't simply be awaited here, as the answer comes from another
        // level. This routine ends after the push, and the pop-up's callback starts AgreedStartup
        // as a new coroutine on the title.
        CommonUserAgreementPresenter::StartupProcess next = [self](bool isAgreed) {
            // Runs on the title: the terms pop-up is gone by then.
            if (self) self->StartCoroutine(AgreedStartup(self, isAgreed));
            return engine::Task();
        };
        auto& manager = Vornex::LevelManager::OnViewDidLoad([next](Vornex::LevelData& level) {
            auto* terms = level.FindPresenter<CommonUserAgreementPresenter>();
            // Without the presenter in the loaded level there is nobody to hand the callback to,
            // and an empty task is returned.
            return terms ? terms->Initialize(next) : engine::Task();
        });
        Vornex::LevelManagerExtentions::WithPushSubLevel(
            manager, Vornex::LevelConfig::LoadFromResources("CommonUserAgreementPop"), true);
        co_return;
    }
    co_await Startup(self, true);
}

engine::Task TitlePresenter::AgreedStartup(Self self, bool isAgreed) {
    // Refusing saves nothing, so the terms come up again at the next tap on start.
    if (!isAgreed) co_return;
    LocalUserRepository::SaveAgreedTerms(true);
    co_await Startup(self, true);
}

// ---- the start-up chain ----

engine::Task TitlePresenter::StartupProcess(bool isAgreed) {
    return Startup(Self(this), isAgreed);
}

engine::Task TitlePresenter::Startup(Self self, bool isAgreed) {
    // Checked here as well as in Start, because AgreedStartup and StartupProcess come in without
    // passing Start's check.
    if (!isAgreed || !self || self->runningStartup_) co_return;
    self->runningStartup_ = true;
    // The exception is kept and dealt with after the try block, so that runningStartup_ is cleared
    // first on success and failure alike. Left set, it would make Start ignore later taps.
    std::exception_ptr failed;
    try {
        auto client = std::make_shared<LaunchHttpClient>(ExPlatformType::GetPlatformValue(),
                                                         LocalUserRepository::UuId());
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
        // A failed step may have left input switched off; it is on again before the dialog is
        // shown.
        Vornex::LevelManager::SetActiveEventSystem(true);
        AlertDialogUtility::ShowHttpErrorDialog(TarvikHttpClient::GetErrorMessage(failed));
    }
}

engine::Task TitlePresenter::OnSuccessLaunchApi(Self self, Call call) {
    // Set before the check on self, so the flag from the server holds even if the title has gone.
    AppConfig::SetIsExam(ReadIsExam(ResultEntry(call, "isExam")));
    if (!self) co_return;
    // The advertising id, or the failure text standing in for it, is there by now, as the start
    // button's loop begins only after it is stored.
    auto client = std::make_shared<LoginHttpClient>(self->advertisingId);
    TarvikHttpClient::Callback onSuccess = [self](Call login) {
        return OnSuccessExecuteLoginApi(self, std::move(login));
    };
    co_await client->CallRetryAPI(onSuccess);
}

engine::Task TitlePresenter::OnSuccessExecuteLoginApi(Self self, Call call) {
    auto outcome = std::make_shared<HttpClientFactory::ReplayOutcome>();
    // The last API call is replayed after the login has succeeded and before the user data is
    // fetched. On Stop the chain ends here: neither the login bonus nor the login time is stored.
    co_await HttpClientFactory::ReplayLastApi(outcome);
    if (*outcome == HttpClientFactory::ReplayOutcome::Stop) co_return;
    if (auto reply = call ? call->Result() : nullptr)
        TempLoginBonusRepository::InsertFromJsonObject(reply->ResultValue());
    LocalUserRepository::SaveLoginTime(Vornex::ServerTime::Now());
    if (!Validation::Common::IsValidUserBasicInfo()) co_return;
    // The flag is raised by LoadTables for damaged or absent data and by the change to a new id.
    // When it is down, the rows on the device are used and the chain goes straight to the notices.
    if (!LocalUserRepository::ShouldGetUserData()) {
        co_await GetNoticeList(self);
        co_return;
    }
    auto client = std::make_shared<GetUserDataHttpClient>();
    TarvikHttpClient::Callback onSuccess = [self](Call) {
        // Cleared only once the download has succeeded, so a failed one is asked for again at the
        // next login.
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
    // FindAllValid can give null, so the result is tested before the loop. Only the valid notices
    // are copied to the local repository.
    if (auto valid = TempNoticeRepository::FindAllValid())
        for (const auto& notice : *valid)
            LocalUserNoticeRepository::SaveNotice(notice->Id(), notice->StartDate(),
                                                  notice->EndDate());
    TempNoticeRepository::SaveSync(true);

    auto user = UserBasicInfoRepository::GetCurrentUser();
    // With the screen gone this reads as false, and the stored game state alone decides.
    bool newUser = self && self->newUser;
    // The game starts only for a known user who is past the tutorial and wasn't created in this
    // session. State 109 with newUser unset starts the update; state 0, state 105 or no user row
    // leads to the tutorial.
    if (user && !IsTutorialOrUnstarted(user->GameState()) && !newUser) {
        StartAssetUpdate();
        co_return;
    }
    // A new player always starts with the tutorial.
    TutorialManager::ResetTutorialBaseLevel();
    if (self) self->newUser = false;
}

// Runs as the asset update's continuation, so it uses no Self and reads what it needs from the
// repositories.
engine::Task TitlePresenter::StartGame() {
    co_await Vornex::FadeManager::FadeOut();
    ClearAssetVersionList();
    // A second read after the one in LoadTables, so that the tables in memory match the files as
    // they are after the update.
    for (const std::string& table : LoadMasterTables())
        engine::Log::Warning("title: the master table " + table + " is fetched anew");
    CrashReportHelper::Initialize();
    auto user = UserBasicInfoRepository::GetCurrentUser();
    // Without a user row there are no stamina values to start from, and the step is skipped.
    if (user)
        StaminaManager::Initialize(user->Stamina(), user->MaxStamina(),
                                   UserPlayerAbilityRepository::RestRecoverTime(),
                                   user->LastRecoveredTime());
    // The common level is made only if there is none yet, and awaited so that it stands before the
    // next screen replaces the title.
    if (!Vornex::LevelManager::CommonLevel())
        co_await Vornex::LevelManager::CreateCommonLevel(
            Vornex::LevelConfig::LoadFromResources("Common"));
    // A login bonus still to be shown, recorded from the login reply, goes before the home screen.
    const char* next = HasShowLoginBonus() ? "LoginBonus" : "Home";
    co_await Vornex::LevelManager::ResetLevelAsCoroutine(
        Vornex::LevelConfig::LoadFromResources(next), true);
}

}  // namespace Tarvik
