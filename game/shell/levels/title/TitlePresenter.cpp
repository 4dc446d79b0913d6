/*
 * Brings the title up and leads a tap on start into the start-up chain. Load reads the tables,
 * gets an account id for a new device, applies the saved volumes and then fills the labels. Apart
 * from that, ViewDidCreate asks for the advertising id, and its answer starts the button loops.
 * Start passes the checks for a migrated account, a missing id and the terms before it calls
 * Startup. The coroutines hold the screen through a Self handle and test it after waits, as the
 * screen may be gone by then.
 */
#include "game/shell/levels/title/TitlePresenter.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/platform/AdvertisingIdentifier.h"
#include "framework/ext/ExString.h"
#include "framework/screens/LevelManager.h"
#include "framework/screens/LevelManagerExtentions.h"
#include "framework/trigger/ExTrigger.h"
#include "game/api/session/GetUniqueIdHttpClient.h"
#include "game/bridges/LocalPushManager.h"
#include "game/data/local/LocalDeviceRepositories.h"
#include "game/data/local/LocalUserRepository.h"
#include "game/data/local/LocalUserSettingReository.h"
#include "game/data/user/UserBasicInfoRepository.h"
#include "game/profile/CommonUserAgreementPresenter.h"
#include "game/shell/core/constants/AppConfig.h"
#include "game/shell/ui/dialogs/DialogWait.h"
#include "game/shell/ui/presenter/LevelConfigFor.h"
#include "game/shell/ui/presenter/LevelUtility.h"
#include "game/sound/SoundManager.h"
#include "game/sound/SoundNameEnum.h"

namespace Tarvik {

namespace {

void Play(SoundNameEnum sound) {
    SoundManager::Play(SoundNameEnumExtensions::ClipName(sound));
}

// The screen still stands and takes input: a wait for a tap also ends when it is taken down.
bool Shown(const TitlePresenter::Self& self) {
    return self && self->GetNode()->ActiveInHierarchy() &&
           !Vornex::LevelManager::IsTransitioningLevel();
}

}  // namespace

const engine::JsonValue* TitlePresenter::ResultEntry(const Call& call, std::string_view key) {
    // A missing call, reply, result or key all end as null, so callers need one test. The pointer
    // is borrowed from the reply: keep the call alive while using it.
    if (!call) return nullptr;
    auto reply = call->Result();
    if (!reply || !reply->Result()) return nullptr;
    return reply->Result()->Find(key);
}

// ---- loading ----

bool TitlePresenter::isNewUser() {
    // The device record decides first, the account row second. A stored uuid always means not new;
    // with a blank uuid, a row with user id 0 is new and one with user id 25 is not. With no
    // device record, the lack of a row alone makes the user new.
    auto device = LocalUserRepository::FirstOrNull();
    auto user = UserBasicInfoRepository::GetCurrentUser();
    if (!device) return !user;
    if (!device->Uuid().empty()) return false;
    return !user || user->UserId() <= 0;
}

engine::Task TitlePresenter::ViewDidLoad() {
    SetFieldsFromSceneNodes();
    return Load(Self(this));
}

engine::Task TitlePresenter::Load(Self self) {
    // Has to run before isNewUser, which reads the device record and the account row.
    LoadTables();
    LocalPushManager::Initialize();
    if (isNewUser()) co_await CreateUserData(self);
    if (!self) co_return;
    LocalUserSettingReository::Initialize();
    LocalBattleRepository::Initialize();
    // Read after the repository is initialized and applied before the title music starts, so the
    // music begins at the player's own volume.
    LocalUserSettingEntity setting = LocalUserSettingReository::Current();
    SoundManager::SetDefaultVolume("BGM", setting.BgmVolume());
    SoundManager::SetDefaultVolume("SE", setting.SeVolume());
    SoundManager::SetDefaultVolume("Voice", setting.VoiceVolume());
    Play(SoundNameEnum::BgmTitle001);
    self->ShowLabels();
}

void TitlePresenter::ShowLabels() {
    if (versionLabel) {
        // A product access point shows the version alone; any other adds the build number on a
        // second line.
        if (ExAccessPoint::IsProduct(AppConfig::AccessPoint))
            versionLabel->SetText(AppConfig::AppVersion());
        else
            versionLabel->SetText(Vornex::ExString::Format(
                "{0}\nビルド番号:{1}", AppConfig::AppVersion(), AppConfig::BuildNumber));
    }
    if (userIdLabel) userIdLabel->SetText(UserBasicInfoRepository::CustomerIdToString());
}

engine::Task TitlePresenter::CreateUserData(Self self) {
    auto client = std::make_shared<GetUniqueIdHttpClient>();
    TarvikHttpClient::Callback onSuccess = [self](Call call) {
        return OnSuccessCreateUserData(self, std::move(call));
    };
    co_await client->CallRetryAPI(onSuccess);
}

engine::Task TitlePresenter::OnSuccessCreateUserData(Self self, Call call) {
    const engine::JsonValue* uuid = ResultEntry(call, "uuid");
    // Throwing here keeps an empty id from being saved.
    if (!uuid || !uuid->IsString() || uuid->AsString().empty())
        throw std::runtime_error("GetUniqueId: the reply carries no uuid");
    if (UserBasicInfoRepository::GetCurrentUser()) {
        // Rows of another account must not pass for the new one's.
        co_await DeleteUserTables();
        // Makes the next login download the user data, since the rows were just emptied.
        LocalUserRepository::SaveShouldGetUserData(true);
    }
    // Saved after the old rows are gone, so the new id never stands beside another account's data.
    // It is saved even if the title has closed; just the newUser mark needs the screen, and it
    // later sends the player to the tutorial.
    LocalUserRepository::SaveUUId(uuid->AsString());
    if (self) self->newUser = true;
}

// ---- buttons ----

engine::Task TitlePresenter::ViewDidCreate() {
    // The answer may come after the title is destroyed, so the callback holds a Ref and tests it.
    Self self(this);
    engine::AdvertisingIdentifier::Request(
        [self](const std::string& advertId, bool trackingEnabled, const std::string& error) {
            if (self) self->GetAdvertisingIdentifier(advertId, trackingEnabled, error);
        });
    return {};
}

void TitlePresenter::GetAdvertisingIdentifier(const std::string& advertId, bool,
                                              const std::string& error) {
    // On failure the text takes the id's place: an empty id with the error "denied" gives "failed
    // get advertisingId : denied". Login is later given whichever value stands here.
    advertisingId = advertId.empty() ? "failed get advertisingId : " + error : advertId;
    StartButtonLoops();
}

void TitlePresenter::StartButtonLoops() {
    // A second answer must not subscribe again, or one tap would run two handlers.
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
    if (!Shown(self)) co_return;
    Play(SoundNameEnum::SeOpen001);
    Vornex::LevelManager::PushSubLevel(LevelConfigFor(LevelState::CommonTitleMenuPop), true);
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
        auto yes = std::make_shared<bool>(false);
        co_await DialogWait::ShowYesNo("確 認", kMigratedMessage, yes);
        // A yes clears the local data first; either answer opens the title afresh, and no start-up
        // request is sent on this path.
        if (*yes && self) co_await self->migrationAssistant.ClearLocalData();
        LevelUtility::GoTitleLevel();
        co_return;
    }
    if (LocalUserRepository::UuId().empty()) {
        // No id yet (the load's request failed, or the data was wiped): get one first.
        co_await CreateUserData(self);
        // Still no id means the request brought none; the title stays and a later tap tries again.
        if (!self || LocalUserRepository::UuId().empty()) co_return;
    }
    if (!LocalUserRepository::HasAgreedTerms()) {
        CommonUserAgreementPresenter::StartupProcess next = [self](bool isAgreed) {
            // Runs on the title: the terms pop-up is gone by then.
            if (self) self->StartCoroutine(AgreedStartup(self, isAgreed));
            return engine::Task();
        };
        // Registered before the push below, so the terms pop-up receives its continuation when its
        // view loads. Start ends without waiting for the answer; AgreedStartup carries on from
        // there.
        auto& manager = Vornex::LevelManager::OnViewDidLoad([next](Vornex::LevelData& level) {
            auto* terms = level.FindPresenter<CommonUserAgreementPresenter>();
            return terms ? terms->Initialize(next) : engine::Task();
        });
        Vornex::LevelManagerExtentions::WithPushSubLevel(
            manager, LevelConfigFor(LevelState::CommonUserAgreementPop), true);
        co_return;
    }
    co_await Startup(self, true);
}

engine::Task TitlePresenter::AgreedStartup(Self self, bool isAgreed) {
    if (!isAgreed) co_return;
    // Saved before the chain runs, so a failed launch does not bring the terms up again. A refusal
    // saves nothing, and the next tap asks once more.
    LocalUserRepository::SaveAgreedTerms(true);
    co_await Startup(self, true);
}

}  // namespace Tarvik
