/*
 * These checks answer at once with a bool, and several of them also open a dialog on failure. Show
 * is not awaited, so the false returns while the dialog is still up, and the button handlers carry
 * on from there. The quantity checks let an exact match through. Stamina depends on the account
 * check passing first, while the beacon checks are silent lookups where a found row means true.
 */
#include "game/shell/ui/validation/Validation.h"

#include "framework/ext/ExString.h"
#include "framework/screens/AlertDialog.h"
#include "framework/screens/LevelManager.h"
#include "game/data/local/LocalDeviceRepositories.h"
#include "game/data/master/MasterBeaconRepository.h"
#include "game/data/master/MasterItemEntity.h"
#include "game/data/user/StaminaManager.h"
#include "game/data/user/UserBasicInfoRepository.h"
#include "game/data/user/UserDeviceRepository.h"
#include "game/data/user/UserItemRepository.h"
#include "game/shell/ui/dialogs/AlertDialogUtility.h"
#include "game/shell/ui/dialogs/DialogWait.h"
#include "game/shell/ui/presenter/GemPurchaseEntrance.h"
#include "game/shell/ui/presenter/LevelConfigFor.h"
#include "game/shell/ui/presenter/LevelUtility.h"
#include "game/sound/SoundManager.h"
#include "game/sound/SoundNameEnum.h"

namespace Tarvik {

namespace {

using Vornex::AlertDialog;

void Dismiss(AlertDialog* dialog) {
    dialog->Dismiss();
}

// The alert closes before the shop is pushed, so it does not stay over the new screen.
void OpenShop(AlertDialog* dialog) {
    dialog->Dismiss();
    // A new shop screen stands on its default category.
    Vornex::LevelManager::PushLevel(LevelConfigFor(LevelState::Shop), true);
}

}  // namespace

bool Validation::Common::IsValidUserBasicInfo() {
    if (UserBasicInfoRepository::GetCurrentUser()) return true;
    AlertDialogUtility::CreateAlertDialogBase(kUnknownErrorTitle, kUnknownErrorMessage)
        ->AddPositiveButton(AlertDialogUtility::AlertButtonLabel(Vornex::AlertButtonType::Ok),
                            [](AlertDialog* dialog) {
                                // The dialog goes first, since the next call leaves the screen it
                                // was opened on.
                                dialog->Dismiss();
                                // Back to a fresh title: the header goes with the rest.
                                LevelUtility::GoTitleLevel();
                            })
        ->Show();
    return false;
}

// The account check runs first and, on failure, shows its dialog and keeps the stamina from being
// read. With 10 stamina a cost of 10 passes and 11 fails.
bool Validation::Common::EnoughStamina(std::int32_t consumeStamina) {
    return IsValidUserBasicInfo() && StaminaManager::NowStamina() >= consumeStamina;
}

// The length is taken after trimming, so six characters with spaces around them still pass.
bool Validation::Common::IsValidMigrationPassword(const std::string& password) {
    if (Vornex::ExString::IsRangeByLengthWithTrim(password, 6, 20)) return true;
    AlertDialogUtility::ShowDialogOkWithoutReturn(kPasswordErrorTitle, kPasswordErrorMessage);
    return false;
}

// Both bounds for the code are 8, so it must be exactly 8 long once trimmed. Either input failing
// gives the same message, which does not tell the player which one was wrong.
bool Validation::Common::IsValidMigration(const std::string& code, const std::string& password) {
    if (Vornex::ExString::IsRangeByLengthWithTrim(code, 8, 8) &&
        Vornex::ExString::IsRangeByLengthWithTrim(password, 6, 20))
        return true;
    AlertDialogUtility::ShowDialogOkWithoutReturn(kPasswordErrorTitle, kMigrationErrorMessage);
    return false;
}

bool Validation::Common::IsValidString(const std::string& target, int minLength, int maxLength) {
    return Vornex::ExString::IsRangeByLengthWithTrim(target, minLength, maxLength);
}

// The texts are kept in the result even when the check passes; nothing is shown until ShowDialog
// is called.
Validation::Common::StringCheck Validation::Common::IsValidStringWithAlertDialog(
    const std::string& target, const std::string& errorTitle, const std::string& errorMessage,
    int minLength, int maxLength) {
    return StringCheck(IsValidString(target, minLength, maxLength), errorTitle, errorMessage);
}

// The stored result is not consulted here, so calling this after a passed check would still show
// the error texts.
engine::Task Validation::Common::StringCheck::ShowDialog() const {
    return DialogWait::ShowOk(title_, message_);
}

// The master item plays no part in the result, as the dialog text is generic. A needed quantity of
// 0 passes even without a user item, since 0 >= 0.
bool Validation::UserItem::EnoughItems(const MasterItemEntity*,
                                       const std::shared_ptr<UserItemEntity>& userItem,
                                       std::int64_t neededQuantity) {
    std::int64_t held = userItem ? userItem->Quantity() : 0;
    if (held >= neededQuantity) return true;
    AlertDialogUtility::CreateAlertDialogBase(kShortageTitle, kShortageMessage)
        ->AddNegativeButton(AlertDialogUtility::AlertButtonLabel(Vornex::AlertButtonType::No),
                            &Dismiss)
        ->AddPositiveButton(AlertDialogUtility::AlertButtonLabel(Vornex::AlertButtonType::Yes),
                            &OpenShop)
        ->Show();
    return false;
}

// Only the message differs from the generic shortage: it names the item. The four arguments select
// the overload with title and message, which compares the quantities and offers just an OK button,
// not the shop.
bool Validation::UserItem::EnoughItems(const MasterItemEntity& masterItem,
                                       std::int64_t heldQuantity, std::int64_t neededQuantity) {
    return EnoughItems(kShortageTitle,
                       Vornex::ExString::Format("{0}がありません", masterItem.NameText()),
                       heldQuantity, neededQuantity);
}

bool Validation::UserItem::EnoughItems(const std::string& title, const std::string& message,
                                       std::int64_t heldQuantity, std::int64_t neededQuantity) {
    if (heldQuantity >= neededQuantity) return true;
    // The sound belongs to the shortage alone; a passed check has already returned and stays
    // silent.
    SoundManager::Play(SoundNameEnumExtensions::ClipName(SoundNameEnum::SeOpen001));
    AlertDialogUtility::ShowDialogOkWithoutReturn(title, message);
    return false;
}

// With 100 paid and 300 free gems, a need of 200 passes when free gems count (400 held) and fails
// when they do not (100 held).
bool Validation::UserItem::EnoughGems(std::int32_t neededQuantity, bool freeGemOk) {
    std::int64_t held =
        freeGemOk ? UserItemRepository::TotalGem() : UserItemRepository::PaidGemQuantity();
    if (held >= neededQuantity) return true;
    // The prefix, meaning "paid", goes into both title and message, so a player with plenty of
    // free gems can see why the check failed.
    std::string prefix = freeGemOk ? "" : "有償";
    AlertDialogUtility::CreateAlertDialogBase(
        prefix + "幻金石不足", prefix + "幻金石が不足しています\n幻金石を購入しますか？")
        ->AddNegativeButton(AlertDialogUtility::AlertButtonLabel(Vornex::AlertButtonType::No),
                            &Dismiss)
        ->AddPositiveButton(AlertDialogUtility::AlertButtonLabel(Vornex::AlertButtonType::Yes),
                            [](AlertDialog* dialog) {
                                dialog->Dismiss();
                                GemPurchaseEntrance::OpenGemPurchase();
                            })
        ->Show();
    return false;
}

bool Validation::Beacon::ExistMasterBeaconById(std::int64_t masterBeaconId) {
    // The range test comes first, so the repository is not asked for an id of 0 or less.
    return masterBeaconId > 0 && MasterBeaconRepository::FindById(masterBeaconId) != nullptr;
}

// The key is the master beacon's id, not an id of the local record.
bool Validation::Beacon::ExistLocalDataById(std::int64_t masterBeaconId) {
    return LocalUserBeaconReceiveRepository::FindByMasterBeaconId(masterBeaconId) != nullptr;
}

// The row's presence alone marks the reward as received; none of its fields are read.
bool Validation::Beacon::IsReceivedBeaconRewardById(std::int64_t masterBeaconId) {
    return UserReceiveBeaconRewardRepository::FindByBeaconId(masterBeaconId) != nullptr;
}

}  // namespace Tarvik
