/*
 * Fills the code, password and expiry labels once, from the first UserMigrateRepository row, while
 * the pop loads. Without a row the labels keep what the scene gave them. A typed password has to
 * be set before ViewDidLoad, since nothing here writes the labels again.
 */
#include "game/profile/transfer/OtherMigrationPop02Presenter.h"

#include "engine/rx/Observable.h"
#include "framework/ext/CultureInfo.h"
#include "framework/ext/DateTime.h"
#include "framework/screens/LevelManager.h"
#include "game/data/user/UserDeviceRepository.h"
#include "game/sound/SoundManager.h"
#include "game/sound/SoundNameEnum.h"

namespace Tarvik {

std::string OtherMigrationPop02Presenter::ExpiryText(const std::string& expireDate) {
    auto time = Vornex::DateTime::TryParse(expireDate);
    // Text that does not parse is returned unchanged, so the label still shows what the row holds.
    if (!time) return expireDate;
    return time->ToString("yyyy/MM/dd HH:mm:ss", Vornex::CultureInfo::InvariantCulture());
}

engine::Task OtherMigrationPop02Presenter::ViewDidLoad() {
    SetFieldsFromSceneNodes();
    if (auto row = UserMigrateRepository::FirstOrNull()) {
        if (migrationCodeText) migrationCodeText->SetText(row->MigrateCode().value_or(""));
        const auto& kept = row->Password().text;
        // The row's own password wins; an empty one counts as missing and gives way to the typed
        // one.
        std::string password = kept && !kept->empty() ? *kept : typedPassword_.value_or("");
        if (migrationPasswordText) migrationPasswordText->SetText(password);
        if (expireDateText) expireDateText->SetText(ExpiryText(row->ExpireDateText().value_or("")));
    }
    SubscribeButtonLoop(&OtherMigrationPop02Presenter::OnClickCloseButton);
    return {};
}

engine::Task OtherMigrationPop02Presenter::OnClickCloseButton() {
    return Close(engine::Ref(this));
}

engine::Task OtherMigrationPop02Presenter::Close(engine::Ref<OtherMigrationPop02Presenter> self) {
    co_await self->OnAnimationClickAsCoroutine(self->closeButton.Get());
    if (!self || !IsTapTarget(self->closeButton.Get())) co_return;
    SoundManager::Play(SoundNameEnumExtensions::ClipName(SoundNameEnum::SeClose001));
    // Popping a single sub level would uncover the password pop beneath, so all of them go at
    // once.
    co_await Vornex::LevelManager::PopAllSubLevelAsCoroutine(true);
}

}  // namespace Tarvik
