/*
 * Turns a typed password into an issued transfer code. OK checks the password, empties
 * UserMigrateRepository and calls the issue API; the success callback then reads the first row
 * back from that repository and pushes the code pop over this one. The code therefore travels
 * through the repository, while the password travels by capture. The button handlers hand over to
 * static coroutines that hold a Ref to the presenter, so each can tell after a wait whether it
 * still exists.
 */
#include "game/profile/transfer/OtherMigrationPop01Presenter.h"

#include <string>

#include "engine/rx/Observable.h"
#include "framework/screens/LevelConfig.h"
#include "framework/screens/LevelManager.h"
#include "framework/screens/LevelManagerExtentions.h"
#include "game/data/user/UserDeviceRepository.h"
#include "game/profile/api/IssueMigrationPassHttpClient.h"
#include "game/profile/transfer/OtherMigrationPop02Presenter.h"
#include "game/profile/transfer/TransferInput.h"
#include "game/shell/ui/dialogs/DialogWait.h"
#include "game/shell/ui/presenter/LevelConfigFor.h"
#include "game/shell/ui/validation/Validation.h"
#include "game/sound/SoundManager.h"
#include "game/sound/SoundNameEnum.h"

namespace Tarvik {

namespace {
void Play(SoundNameEnum sound) {
    SoundManager::Play(SoundNameEnumExtensions::ClipName(sound));
}
}  // namespace

engine::Task OtherMigrationPop01Presenter::ViewDidLoad() {
    SetFieldsFromSceneNodes();
    TransferInput::Wire(inputField.Get(), kInputLimit, this);
    SubscribeButtonLoop(&OtherMigrationPop01Presenter::OnClickOkButton);
    SubscribeButtonLoop(&OtherMigrationPop01Presenter::OnClickCloseButton);
    return {};
}

engine::Task OtherMigrationPop01Presenter::OnClickOkButton() {
    return Ok(Self(this));
}
engine::Task OtherMigrationPop01Presenter::OnClickCloseButton() {
    return Close(Self(this));
}

engine::Task OtherMigrationPop01Presenter::Ok(Self self) {
    co_await self->OnAnimationClickAsCoroutine(self->okButton.Get());
    // The click animation suspends, so by now the presenter may be gone or the button may no
    // longer be a tap target. Either one ends the tap before the sound and the request.
    if (!self || !IsTapTarget(self->okButton.Get())) co_return;
    Play(SoundNameEnum::SeOk001);
    std::string password = TransferInput::Text(self->inputField.Get());
    if (!Validation::Common::IsValidMigrationPassword(password)) {
        // The dialog stays over the settings menu; the player opens the pop again.
        co_await Vornex::LevelManager::PopSubLevelAsCoroutine();
        co_return;
    }
    // A code issued before is not shown again, whatever this call brings.
    UserMigrateRepository::DeleteAll();
    auto client = std::make_shared<IssueMigrationPassHttpClient>(password);
    // The password is copied into the callback, so the code pop is given the one that was sent
    // even if the field is edited during the call.
    TarvikHttpClient::Callback onSuccess = [password](std::shared_ptr<ApiCallWait> call) {
        return OnSuccessIssueMigrationPassApi(password, std::move(call));
    };
    co_await client->CallRetryAPI(onSuccess);
}

engine::Task OtherMigrationPop01Presenter::OnSuccessIssueMigrationPassApi(
    std::string password, std::shared_ptr<ApiCallWait>) {
    // The result is judged by the stored row, not by the call object. Ok emptied the repository
    // before calling, so a row found here does not come from an earlier issue.
    auto row = UserMigrateRepository::FirstOrNull();
    if (!row || !row->MigrateCode() || row->MigrateCode()->empty()) {
        // An answer without a code shows no empty code pop; the password pop stays.
        co_await DialogWait::ShowOk(kNoCodeTitle, kNoCodeMessage);
        co_return;
    }
    // The hook has to be set on the manager before the push that uses it. If the level has no such
    // presenter, the push goes on without the password.
    auto& manager = Vornex::LevelManager::OnViewDidLoad([password](Vornex::LevelData& level) {
        if (auto* pop = level.FindPresenter<OtherMigrationPop02Presenter>())
            pop->SetTypedPassword(password);
        return engine::Task();
    });
    co_await Vornex::LevelManagerExtentions::WithPushSubLevelAsCoroutine(
        manager, LevelConfigFor(LevelState::OtherMigration02Pop), true);
}

engine::Task OtherMigrationPop01Presenter::Close(Self self) {
    co_await self->OnAnimationClickAsCoroutine(self->closeButton.Get());
    if (!self || !IsTapTarget(self->closeButton.Get())) co_return;
    Play(SoundNameEnum::SeClose001);
    co_await Vornex::LevelManager::PopSubLevelAsCoroutine();
}

}  // namespace Tarvik
