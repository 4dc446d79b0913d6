/*
 * Takes over an account with a transfer code and password, in two server calls. Migration checks
 * the input and looks the account up; OnSuccessfulMigrationCheck asks the player to confirm, sets
 * the device's own data aside and sends the real request. That request ends in one of two
 * callbacks: success stores the new identity and discards the old data, failure brings the old
 * data back. Failed look-ups are counted, and enough of them lock the button for a time.
 */
#include "game/profile/transfer/CommonTitleMigrationPresenter.h"

#include <string>

#include "engine/runtime/Time.h"
#include "engine/rx/Observable.h"
#include "framework/ext/ExString.h"
#include "framework/network/HttpExceptions.h"
#include "framework/screens/LevelManager.h"
#include "framework/time/ServerTime.h"
#include "game/data/local/LocalUserRepository.h"
#include "game/data/user/UserBasicInfoRepository.h"
#include "game/profile/api/ExecuteMigrationHttpClient.h"
#include "game/profile/api/GetMigrationUserInfoHttpClient.h"
#include "game/profile/api/MigrationFailedDialog.h"
#include "game/profile/transfer/TransferInput.h"
#include "game/shell/core/enums/PlatformType.h"
#include "game/shell/ui/dialogs/DialogWait.h"
#include "game/shell/ui/presenter/LevelUtility.h"
#include "game/sound/SoundManager.h"
#include "game/sound/SoundNameEnum.h"

namespace Tarvik {

namespace {

void Play(SoundNameEnum sound) {
    SoundManager::Play(SoundNameEnumExtensions::ClipName(sound));
}

// An exception_ptr cannot be inspected directly, so it is rethrown and sorted by type. A null
// pointer must not be passed in.
bool IsNotReachable(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const Vornex::Network::NotReachableException&) {
        return true;
    } catch (...) {
        return false;
    }
}

// The look-up's answer holds the account's user id and rank (integers), its name (text) and
// customer id (text or integer).
bool DescribesAnAccount(const engine::JsonDict& result) {
    const engine::JsonValue* userId = result.Find("userId");
    const engine::JsonValue* rank = result.Find("rank");
    const engine::JsonValue* name = result.Find("userName");
    const engine::JsonValue* customer = result.Find("customerId");
    // A missing key gives a null pointer, so presence is tested before type. A rank sent as the
    // text "12" is refused, while a customer id passes as 12345 or as "12345".
    return userId && userId->IsInteger() && rank && rank->IsInteger() && name && name->IsString() &&
           customer && (customer->IsString() || customer->IsInteger());
}

bool DevicePlaysAccount(std::int64_t userId) {
    // Empty rows are skipped; with no rows at all the answer is false and the same-account
    // question is left out.
    for (const auto& row : UserBasicInfoRepository::FindAll())
        if (row && row->UserId() == userId) return true;
    return false;
}

}  // namespace

engine::Task CommonTitleMigrationPresenter::ViewDidLoad() {
    SetFieldsFromSceneNodes();
    TransferInput::Wire(migrationCodeInputField.Get(), kInputLimit, this);
    TransferInput::Wire(migrationPasswordInputField.Get(), kInputLimit, this);
    SubscribeButtonLoop(&CommonTitleMigrationPresenter::OnClickCancelButton);
    SubscribeButtonLoop(&CommonTitleMigrationPresenter::OnClickMigrationButton);
    migrationErrorCount = 0;
    return {};
}

// The lock must have been started before this is called, since the optional is dereferenced
// unchecked. IsLocked tests it first.
double CommonTitleMigrationPresenter::SecondsSinceLockStart() const {
    const LockStart& start = *migrationLockTimerStarTime;
    const Vornex::DateTime now = Vornex::ServerTime::Now();
    // Server time is used only if it was known both at the start and now. MinValue counts as
    // unknown, and a difference with it on one side would be meaningless.
    if (start.server != Vornex::DateTime::MinValue() && now != Vornex::DateTime::MinValue())
        return static_cast<double>(now.TicksSince(start.server)) /
               static_cast<double>(Vornex::DateTime::kTicksPerSecond);
    // Falls back on the time since startup, noted at the same moment as the server time, so the
    // lock still runs out without a server clock.
    return engine::Time::RealtimeSinceStartup() - start.realSeconds;
}

bool CommonTitleMigrationPresenter::IsLocked() const {
    // The start need not be cleared: once the elapsed seconds reach kLockSeconds this turns false
    // by itself.
    return migrationLockTimerStarTime && SecondsSinceLockStart() < kLockSeconds;
}

engine::Task CommonTitleMigrationPresenter::OnClickCancelButton() {
    return Cancel(Self(this));
}
engine::Task CommonTitleMigrationPresenter::OnClickMigrationButton() {
    return Migration(Self(this));
}

engine::Task CommonTitleMigrationPresenter::Cancel(Self self) {
    co_await self->OnAnimationClickAsCoroutine(self->cancelButton.Get());
    if (!self || !IsTapTarget(self->cancelButton.Get())) co_return;
    Play(SoundNameEnum::SeClose001);
    co_await Vornex::LevelManager::PopSubLevelAsCoroutine();
}

// Each early co_return leaves the pop open with its fields as typed, so the player can correct
// them and press again.
engine::Task CommonTitleMigrationPresenter::Migration(Self self) {
    co_await self->OnAnimationClickAsCoroutine(self->migrationButton.Get());
    if (!self || !IsTapTarget(self->migrationButton.Get())) co_return;
    Play(SoundNameEnum::SeOpen001);
    // Tested before IsLocked, otherwise the press that starts the lock would be stopped by it.
    // After kFailuresBeforeLock counted failures, the next press notes the time and goes on; the
    // one after it, within kLockSeconds, only gets the lock dialog.
    if (self->migrationErrorCount >= kFailuresBeforeLock) {
        // The press that starts the lock is still carried out.
        self->migrationLockTimerStarTime =
            LockStart{Vornex::ServerTime::Now(), engine::Time::RealtimeSinceStartup()};
        // Starts a fresh count, so this branch is not taken again on the very next press.
        self->migrationErrorCount = 0;
    } else if (self->IsLocked()) {
        co_await DialogWait::ShowOk(kLockTitle, kLockMessage);
        co_return;
    }
    const std::string code = TransferInput::Text(self->migrationCodeInputField.Get());
    const std::string password = TransferInput::Text(self->migrationPasswordInputField.Get());
    // Empty input is turned away before any call is made and does not count as a failure.
    if (code.empty()) {
        co_await DialogWait::ShowOk(kTitle, kNoCodeMessage);
        co_return;
    }
    if (password.empty()) {
        co_await DialogWait::ShowOk(kTitle, kNoPasswordMessage);
        co_return;
    }
    auto info = std::make_shared<GetMigrationUserInfoHttpClient>(code, password);
    std::shared_ptr<ApiCallWait> wait = ApiCallWait::Start(info->CallAPI(false));
    // A call already finished is not waited for. The shared wait holds the outcome for the checks
    // below.
    if (!wait->IsDone()) co_await engine::WaitFor(wait);
    if (!self) co_return;
    if (wait->IsFailed()) {
        // Being offline says nothing about the code or password, so it shows the dialog without
        // adding to the count.
        if (IsNotReachable(wait->Error())) {
            co_await DialogWait::ShowOk(MigrationFailedDialog::kTitle,
                                        MigrationFailedDialog::kMessage);
            co_return;
        }
        // Any other failure counts; its dialog, if any, is the client's.
        ++self->migrationErrorCount;
        co_return;
    }
    const engine::JsonDictPtr& answer = wait->Result()->Result();
    if (!answer || !DescribesAnAccount(*answer)) {
        // An answer that names no account is a failed look-up like any other.
        ++self->migrationErrorCount;
        co_await DialogWait::ShowOk(MigrationFailedDialog::kTitle, MigrationFailedDialog::kMessage);
        co_return;
    }
    // Copied out of the reply, because the next step keeps the values across several dialogs.
    engine::JsonDict result = *answer;
    engine::Task next = OnSuccessfulMigrationCheck(self, std::move(result));
    co_await std::move(next);
}

engine::Task CommonTitleMigrationPresenter::OnSuccessfulMigrationCheck(Self self,
                                                                       engine::JsonDict result) {
    // DescribesAnAccount has checked these are there.
    const std::int64_t userId = result.At("userId").AsInteger();
    const std::string userName = result.At("userName").AsString();
    const std::int64_t rank = result.At("rank").AsInteger();
    // Shared with the dialog, which reports the answer through it. It starts as false, so an
    // unanswered question counts as no.
    auto yes = std::make_shared<bool>(false);
    if (DevicePlaysAccount(userId)) {
        co_await DialogWait::ShowYesNo(kSameAccountTitle, kSameAccountMessage, yes);
        if (!*yes || !self) co_return;
    }
    // The customer id may have come as text or as a number; TextForm gives text for the message in
    // both cases.
    const std::string customerId = result.At("customerId").TextForm().value_or("");
    *yes = false;
    // The values fill the format in this order, customer id, name, rank, so kConfirmFormat must
    // expect them that way.
    co_await DialogWait::ShowYesNo(
        kTitle, Vornex::ExString::Format(kConfirmFormat, customerId, userName, rank), yes);
    if (!*yes || !self) co_return;

    // The person on this device has agreed to the terms, whichever account it plays.
    const bool agreedTerms = LocalUserRepository::HasAgreedTerms();
    // The device's data stands aside, not deleted, until the account is here whole.
    auto setAside = std::make_shared<bool>(false);
    // Comes after the last question, so a player who says no has had nothing on the device
    // touched.
    co_await self->migrationAssistant.SetAsideLocalData(setAside);
    if (!self) co_return;
    // Without the old data set aside there would be nothing to restore after a refusal, so the
    // request is not sent at all.
    if (!*setAside) {
        co_await DialogWait::ShowOk(MigrationFailedDialog::kTitle, MigrationFailedDialog::kMessage);
        co_return;
    }
    auto client = std::make_shared<ExecuteMigrationHttpClient>(
        TransferInput::Text(self->migrationCodeInputField.Get()),
        TransferInput::Text(self->migrationPasswordInputField.Get()),
        ExPlatformType::GetPlatformValue());
    // Holds the agreement flag by value and not the presenter, so a completed take-over is stored
    // even if the pop has gone.
    TarvikHttpClient::Callback onSuccess = [agreedTerms](std::shared_ptr<ApiCallWait> call) {
        return OnSuccessfulMigration(std::move(call), agreedTerms);
    };
    TarvikHttpClient::Callback onFailure = [self](std::shared_ptr<ApiCallWait>) {
        return OnFailedMigration(self);
    };
    co_await client->CallRetryAPI(onSuccess, onFailure);
}

engine::Task CommonTitleMigrationPresenter::OnSuccessfulMigration(std::shared_ptr<ApiCallWait> call,
                                                                  bool agreedTerms) {
    // Relies on the client's CheckResult, which turns a reply without a uuid into a failure, so
    // this callback finds one.
    LocalUserRepository::SaveUUId(call->Result()->Result()->At("uuid").AsString());
    // Written only when true: the agreement noted before the data was set aside is carried over to
    // the new account.
    if (agreedTerms) LocalUserRepository::SaveAgreedTerms(true);
    // The rank comes from the tables the reply brought. With no current user, no last rank is
    // saved.
    if (auto user = UserBasicInfoRepository::GetCurrentUser())
        LocalUserRepository::SaveLastRank(user->Rank());
    // The new account stands whole on the device: only now does the old data go.
    MigrationAssistant::DiscardSetAsideData();
    co_await DialogWait::ShowOk(kTitle, kDoneMessage);
    // Waits for the player to close the dialog, then returns to the title.
    LevelUtility::GoTitleLevel();
}

// The presenter goes unused, so the restore does not depend on the pop still being open.
engine::Task CommonTitleMigrationPresenter::OnFailedMigration(Self) {
    // The server refused: the device plays on with its own account, the fields kept.
    MigrationAssistant assistant;
    // The assistant is a local of this coroutine and so stays alive until the awaited restore has
    // finished.
    engine::Task restore = assistant.RestoreLocalData();
    co_await std::move(restore);
}

}  // namespace Tarvik
