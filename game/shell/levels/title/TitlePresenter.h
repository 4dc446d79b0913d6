// The title screen "Title": loads the tables, gets an account id for a new device, waits for
// the start tap, asks a new player to agree to the terms, runs the start-up chain with the
// server (Launch, Login, the replay, the user data, the notices) and hands over to the asset
// update and the game, or to the tutorial.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/screens/PresenterFields.h"
#include "game/api/ApiCallWait.h"
#include "game/profile/transfer/MigrationAssistant.h"
#include "game/shell/ui/presenter/TarvikPresenter.h"

namespace Tarvik {

class TitlePresenter : public TarvikPresenter {
    ENGINE_COMPONENT(TitlePresenter)
public:
    using Self = engine::Ref<TitlePresenter>;
    using Call = std::shared_ptr<ApiCallWait>;

    static constexpr const char* kAdvertisingIdPlaceholder = "advertisingId not requested";
    static constexpr const char* kMigratedMessage =
        "このユーザーIDは別の端末に引継ぎが完了しています\nこの端末で新しくゲームを開始するため\n"
        "既にあるデータは削除されます";

    engine::Ref<engine::Text> versionLabel;
    engine::Ref<engine::Text> userIdLabel;
    engine::Ref<engine::Button> startButton;
    engine::Ref<engine::Button> menuButton;

    TitlePresenter() = default;
    TitlePresenter(const TitlePresenter& other)
        : TarvikPresenter(other),
          versionLabel(other.versionLabel),
          userIdLabel(other.userIdLabel),
          startButton(other.startButton),
          menuButton(other.menuButton) {}

    engine::Task ViewDidLoad() override;
    engine::Task ViewDidCreate() override;

    // The device has no account id yet (by the device record and the account row).
    static bool isNewUser();
    void GetAdvertisingIdentifier(const std::string& advertId, bool trackingEnabled,
                                  const std::string& error);

    engine::Task OnClickMenuButton();
    engine::Task StartRoutine();
    // The chain from Launch on; nothing when not agreed.
    engine::Task StartupProcess(bool isAgreed);
    // After the update: the common level, the stamina clock, then LoginBonus or Home. Holds
    // nothing of the title, which the reset destroys.
    static engine::Task StartGame();

    bool NewUser() const { return newUser; }
    const std::string& AdvertisingId() const { return advertisingId; }
    bool IsRunningStartup() const { return runningStartup_; }

    VORNEX_PRESENTER_FIELDS(TitlePresenter, versionLabel, userIdLabel, startButton, menuButton)

private:
    static engine::Task Load(Self self);
    static engine::Task CreateUserData(Self self);
    static engine::Task OnSuccessCreateUserData(Self self, Call call);
    static engine::Task Menu(Self self);
    static engine::Task Start(Self self);
    static engine::Task Startup(Self self, bool isAgreed);
    static engine::Task AgreedStartup(Self self, bool isAgreed);
    static engine::Task OnSuccessLaunchApi(Self self, Call call);
    static engine::Task OnSuccessExecuteLoginApi(Self self, Call call);
    static engine::Task GetNoticeList(Self self);
    static engine::Task OnSuccessExecuteGetNoticeListApi(Self self, Call call);
    // The reply's result entry, or null.
    static const engine::JsonValue* ResultEntry(const Call& call, std::string_view key);
    static void LoadTables();
    // Loads the master tables; those that failed are fetched anew.
    static void LoadMasterTables();
    // Empties the user tables and their folder (rows of another account).
    static engine::Task DeleteUserTables();
    void StartButtonLoops();
    void ShowLabels();

    std::string advertisingId = kAdvertisingIdPlaceholder;
    bool newUser = false;
    bool runningStartup_ = false;
    bool loopsStarted_ = false;
    MigrationAssistant migrationAssistant;
};

}  // namespace Tarvik
