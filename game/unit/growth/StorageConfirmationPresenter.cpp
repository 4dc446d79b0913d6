/*
 * Runs the dialog that converts one stored character row, or every stored row of the same
 * character, into a use, EXP or ticket points. Initialize keeps the row and fills the menu, Choose
 * records the type and swaps the menu for a question, and Yes collects the ids and sends the
 * request. A success ends in ExecuteDidStorageApi, a failure in StorageConversion::OnFailure. The
 * click coroutines hold a Self handle and test it again after waiting for the tap, because the
 * dialog may be gone by then. Yes must note the ticket count and points before sending, since the
 * result texts compare against them.
 */
#include "game/unit/growth/StorageConfirmationPresenter.h"

#include "engine/core/Node.h"
#include "framework/ext/ExString.h"
#include "framework/screens/LevelManager.h"
#include "framework/trigger/ExTrigger.h"
#include "game/api/ApiCallWait.h"
#include "game/data/local/LocalUserRepository.h"
#include "game/data/master/MasterCharacterEntity.h"
#include "game/data/master/MasterGameConstantRepository.h"
#include "game/data/user/UserCharacterRepository.h"
#include "game/data/user/UserItemRepository.h"
#include "game/shell/ui/dialogs/DialogWait.h"
#include "game/shell/ui/presenter/LevelUtility.h"
#include "game/shell/ui/views/unit/UnitGridRowCellView.h"
#include "game/unit/api/StorageHttpClient.h"
#include "game/unit/growth/GrowthScreens.h"

namespace Tarvik {

namespace {

// The Show overloads skip an empty reference, so a field the layout leaves unassigned is passed
// over.
void Show(engine::Node* node, bool active) {
    if (node) node->SetActive(active);
}
// For a component the whole node it sits on is switched, so a button disappears together with its
// children.
template <class C>
void Show(const engine::Ref<C>& c, bool active) {
    if (C* p = c.Get()) p->GetNode()->SetActive(active);
}
// A node reference matches the template equally well; the plain overload wins and switches the
// node itself.
void Show(const engine::Ref<engine::Node>& n, bool active) {
    Show(n.Get(), active);
}

// Takes a master character id, not a storage id, which is why Yes looks up the stored row first.
// Any other id passes without the EXP warning.
bool IsExpFamiliarId(std::int64_t characterId) {
    return characterId == 209101 || characterId == 209201 || characterId == 209301;
}

}  // namespace

// The fields are bound before the row is tested, since everything below reads them. With no row,
// or one whose IsNull holds, the layout's own picture and texts stay as they are.
void StorageconfirmCharacterPresenter::Initialize(const StorageGridCellData* storageData) {
    SetFieldsFromSceneNodes();
    if (!storageData || storageData->IsNull()) return;
    if (engine::Image* icon = characterIcon.Get())
        icon->SetSprite(UnitGridRowCellView::BattleIconSpriteOf(storageData->CharacterView()));
    GrowthScreens::SetText(characterNameText.Get(), storageData->GetCharacterCategoryName());
    GrowthScreens::SetText(characterWeaponNameText.Get(), storageData->GetWeaponName());
    SetRarityType(storageData->GetCharacterRarityType());
}

// Lights one icon at most: entry i stands for rarity i + 1, so rarity 3 turns on index 2 and turns
// the rest off. A rarity of 0, or one beyond the list, leaves them all off.
void StorageconfirmCharacterPresenter::SetRarityType(int rarityType) {
    for (std::size_t i = 0; i < rarityIconList.size(); ++i)
        if (engine::Node* n = rarityIconList[i].Get())
            n->SetActive(static_cast<int>(i) + 1 == rarityType);
}

engine::Task StorageConfirmationPresenter::ViewDidCreate() {
    SetFieldsFromSceneNodes();
    SubscribeButtonLoop(&StorageConfirmationPresenter::OnClickExpButton);
    SubscribeButtonLoop(&StorageConfirmationPresenter::OnClickTicketButton);
    SubscribeButtonLoop(&StorageConfirmationPresenter::OnClickNoButton);
    SubscribeButtonLoop(&StorageConfirmationPresenter::OnClickYesButton);
    SubscribeButtonLoop(&StorageConfirmationPresenter::OnClickCollectCharactersButton);
    SubscribeButtonLoop(&StorageConfirmationPresenter::OnClickCloseButton);
    SubscribeButtonLoop(&StorageConfirmationPresenter::OnClickUseButton);
    return {};
}

engine::Task StorageConfirmationPresenter::Initialize(std::shared_ptr<StorageGridCellData> row) {
    // Bound here as well as in ViewDidCreate, so the lines below do not depend on which of the two
    // ran first.
    SetFieldsFromSceneNodes();
    selectedStorageGridCellData_ = std::move(row);
    // Noted now because a successful use changes what the player owns; the result message must go
    // by the state before it. A missing row counts as new.
    wasNew_ = !selectedStorageGridCellData_ || selectedStorageGridCellData_->IsNewCharacter();
    if (auto* view = storageconfirmCharacterPresenter.Get())
        view->Initialize(selectedStorageGridCellData_.get());
    SetNumberOfCharacterContents();
    // A character already at the additional-point cap can still be exchanged, so only the use
    // button is turned off, not the other two.
    const bool usable =
        selectedStorageGridCellData_ && !selectedStorageGridCellData_->IsMaximumAdditionalPoint();
    if (NormalButtonChanger* changer = useNormalButtonChanger.Get()) {
        // The sprites are replaced before the state is set, so the state is applied with the
        // layout's picture already in place.
        StorageConversion::KeepButtonLook(changer);
        changer->SetActiveButton(usable);
    }
    return {};
}

// Prepares both counts but leaves the "×n" text hidden, because Collect reveals it when the switch
// goes on. With 3 stored rows the switch and the held text appear and "×3" waits unseen; with 1 or
// 0 rows there is nothing to collect, so both stay hidden.
void StorageConfirmationPresenter::SetNumberOfCharacterContents() {
    const std::size_t n =
        selectedStorageGridCellData_ ? selectedStorageGridCellData_->GetSameCharactersCount() : 0;
    Show(numberOfCharacterText, false);
    Show(collectCharactersButton, n > 1);
    GrowthScreens::SetText(numberOfCharacterText.Get(), "×" + std::to_string(n));
    Show(heldNumberOfCharacterText, n > 1);
    GrowthScreens::SetText(heldNumberOfCharacterText.Get(),
                           Vornex::ExString::Format(kHeldFormat, n));
}

// With the switch off the tapped row goes alone, and no cap is applied here. With it on, a use is
// trimmed by TakeForUse while an exchange takes all rows: of 4 rows with room for 2 more points, a
// use sends 2 ids and an EXP exchange 4. The result can be empty, which Yes has to handle.
std::vector<std::int64_t> StorageConfirmationPresenter::GetPostStorageIdList() const {
    const auto& row = selectedStorageGridCellData_;
    if (!row) return {};
    if (!isCorrectCharacters_) return StorageConversion::StorageIds({row});
    StorageGridCellDataList rows = row->ToStorageGridCellDataList();
    if (selectedStorageConfirmType_ == StorageConfirmType::UseAll)
        rows = StorageConversion::TakeForUse(rows);
    return StorageConversion::StorageIds(rows);
}

// Close and the Yes/No pair exclude each other: false is the question, true the finished result.
void StorageConfirmationPresenter::SetActiveConfirmationButtons(bool activeCloseButton) {
    Show(closeButton, activeCloseButton);
    Show(yesButton, !activeCloseButton);
    Show(noButton, !activeCloseButton);
}

// This and the handlers below wrap this in a Self handle before entering a static coroutine, which
// can then notice after a wait that the presenter has gone.
engine::Task StorageConfirmationPresenter::OnClickExpButton() {
    return Choose(Self(this), expButton.Get(), StorageConfirmType::Exp);
}
engine::Task StorageConfirmationPresenter::OnClickTicketButton() {
    return Choose(Self(this), ticketButton.Get(), StorageConfirmType::Ticket);
}
engine::Task StorageConfirmationPresenter::OnClickUseButton() {
    return Choose(Self(this), useButton.Get(), StorageConfirmType::UseAll);
}
engine::Task StorageConfirmationPresenter::OnClickNoButton() {
    return Pop(Self(this), noButton.Get(), SoundNameEnum::SeCancel001);
}
engine::Task StorageConfirmationPresenter::OnClickCloseButton() {
    return Pop(Self(this), closeButton.Get(), SoundNameEnum::SeClose001);
}
engine::Task StorageConfirmationPresenter::OnClickYesButton() {
    return Yes(Self(this));
}
engine::Task StorageConfirmationPresenter::OnClickCollectCharactersButton() {
    return Collect(Self(this));
}

engine::Task StorageConfirmationPresenter::Collect(Self self) {
    // A hidden switch (one stored row) can start no wait of its own.
    if (!IsTapTarget(self->collectCharactersButton.Get())) {
        // The one-frame wait keeps a subscription that restarts this handler from spinning without
        // a pause while the switch is hidden.
        co_await engine::NextFrame();
        co_return;
    }
    co_await Vornex::ExTrigger::OnClickAsCoroutine(self->collectCharactersButton.Get());
    // The switch may have been hidden by Choose during the wait; a tap arriving then must not
    // change the rows of a conversion already in question.
    if (!self || !IsTapTarget(self->collectCharactersButton.Get())) co_return;
    GrowthScreens::Play(SoundNameEnum::SeOk001);
    // Both Choose and GetPostStorageIdList read this flag, so it decides the figures shown as well
    // as the ids sent.
    self->isCorrectCharacters_ = !self->isCorrectCharacters_;
    Show(self->collectCharactersCheckImage, self->isCorrectCharacters_);
    Show(self->numberOfCharacterText, self->isCorrectCharacters_);
}

engine::Task StorageConfirmationPresenter::Pop(Self self, engine::Button* button,
                                               SoundNameEnum sound) {
    co_await self->OnAnimationClickAsCoroutine(button);
    // self is tested first because button is a raw pointer taken from one of its fields; it must
    // not be touched once the presenter is gone.
    if (!self || !IsTapTarget(button)) co_return;
    GrowthScreens::Play(sound);
    Vornex::LevelManager::PopSubLevel();
}

// Moves the dialog from the menu to the question. The figures shown here are forecasts worked out
// on the client before any request is sent.
engine::Task StorageConfirmationPresenter::Choose(Self self, engine::Button* button,
                                                  StorageConfirmType type) {
    co_await self->OnAnimationClickAsCoroutine(button);
    if (!self || !IsTapTarget(button)) co_return;
    GrowthScreens::Play(SoundNameEnum::SeOk001);
    self->SetActiveConfirmationButtons(false);
    // Must be set before GetPostStorageIdList is called below: that method reads the member, not
    // the type parameter, to decide whether the cap applies.
    self->selectedStorageConfirmType_ = type;
    Show(self->menuButtons, false);
    // The collect switch belongs to the menu: once a conversion is chosen it is fixed.
    Show(self->collectCharactersButton, false);
    const auto& row = self->selectedStorageGridCellData_;
    const std::size_t n = row ? row->GetSameCharactersCount() : 0;
    const bool all = self->isCorrectCharacters_;
    switch (type) {
        case StorageConfirmType::UseAll: {
            Show(self->useContents, !all);
            Show(self->useCorrectContents, all);
            if (all) {
                // Counts the rows left after the cap, not all the rows held, so the question
                // matches the request. Each used row adds one point: 3 points and k = 2 show 3 and
                // 5.
                const std::size_t k = self->GetPostStorageIdList().size();
                const std::int32_t points = row ? row->AdditionalPoint() : 0;
                GrowthScreens::SetText(self->useCorrectCurrentAdditionalPointText.Get(),
                                       std::to_string(points));
                GrowthScreens::SetText(self->useCorrectTotalAdditionalPointText.Get(),
                                       std::to_string(points + static_cast<std::int64_t>(k)));
                GrowthScreens::SetText(self->useCorrectConfirmText.Get(),
                                       Vornex::ExString::Format(kUseConfirmFormat, k));
            }
            break;
        }
        case StorageConfirmType::Exp: {
            // The tapped row's EXP stands for each of its duplicates: 500 EXP and 3 rows show 1500
            // with the switch on, and 500 with it off.
            const std::int64_t each = row ? row->GetExperience() : 0;
            GrowthScreens::SetText(
                self->totalExpQuantityText.Get(),
                std::to_string(all ? each * static_cast<std::int64_t>(n) : each));
            Show(self->expContents, true);
            break;
        }
        case StorageConfirmType::Ticket: {
            // Each exchanged row is worth one ticket point: 12 held and 3 rows collected show 15,
            // or 13 for the tapped row alone.
            const std::int64_t points = StorageConversion::TicketPoints();
            GrowthScreens::SetText(self->heldCurrentTicketQuantityText.Get(),
                                   std::to_string(points));
            GrowthScreens::SetText(
                self->totalTicketQuantityText.Get(),
                std::to_string(points + (all ? static_cast<std::int64_t>(n) : 1)));
            Show(self->tickectContents, true);
            break;
        }
    }
}

// Order matters here: the ids are fixed first, then the familiar warning is answered, then the
// values before the request are noted, and only then is it sent. Leaving at the empty list or at a
// "no" therefore changes nothing in the presenter.
engine::Task StorageConfirmationPresenter::Yes(Self self) {
    co_await self->OnAnimationClickAsCoroutine(self->yesButton.Get());
    if (!self || !IsTapTarget(self->yesButton.Get())) co_return;
    GrowthScreens::Play(SoundNameEnum::SeOk001);
    // This one list serves the familiar check, the request and the failure handling, so all three
    // speak of the same rows.
    std::vector<std::int64_t> ids = self->GetPostStorageIdList();
    if (ids.empty()) {
        // A row without its master row has no id to send.
        co_await DialogWait::ShowOk(StorageConversion::kTitle, StorageConversion::kNothingToUse);
        co_return;
    }
    // Only a use asks again, because the warning is about losing the EXP an exchange would have
    // given.
    if (self->selectedStorageConfirmType_ == StorageConfirmType::UseAll) {
        bool familiar = false;
        // The ids are storage ids, so each is resolved to its character first. An id with no
        // stored row is skipped and raises no warning.
        for (std::int64_t id : ids)
            if (auto stored = UserStorageRepository::FindById(id))
                familiar = familiar || IsExpFamiliarId(stored->CharacterId());
        if (familiar) {
            // The dialog reports its answer through this shared flag, which lives on across the
            // wait. It starts false, so anything but a yes stops the conversion.
            auto yes = std::make_shared<bool>(false);
            co_await DialogWait::ShowYesNo(StorageConversion::kTitle,
                                           StorageConversion::kExpFamiliarWarning, yes);
            if (!self || !*yes) co_return;
        }
    }
    // Noted at the last moment before the request, since the reply updates the repositories these
    // values come from.
    self->beforeWeaponTicketCount_ = UserItemRepository::GetGachaTicketUnitCount();
    self->beforeAdditionalPoint_ = self->selectedStorageGridCellData_
                                       ? self->selectedStorageGridCellData_->AdditionalPoint()
                                       : 0;
    // The counts describe the rows before the conversion and would no longer hold beside the
    // result.
    Show(self->heldNumberOfCharacterText, false);
    Show(self->numberOfCharacterText, false);
    // ids is copied, not moved, because the failure callback below still needs it.
    auto client = StorageConversion::CreateHttpClient(self->selectedStorageConfirmType_, ids);
    // Self is captured by value and tested when the reply comes; if the presenter is gone the
    // callback gives back an empty task.
    TarvikHttpClient::Callback onSuccess = [self](std::shared_ptr<ApiCallWait> call) {
        return self ? OnSuccessApi(self, std::move(call)) : engine::Task();
    };
    TarvikHttpClient::Callback onFailure = [self, ids](std::shared_ptr<ApiCallWait> call) {
        return self ? OnFailureApi(self, std::move(call), ids) : engine::Task();
    };
    co_await client->CallRetryAPI(onSuccess, onFailure);
}

// A missing call or reply counts as nothing sent to the present box, and the result is still
// shown.
engine::Task StorageConfirmationPresenter::OnSuccessApi(Self self,
                                                        std::shared_ptr<ApiCallWait> call) {
    const std::int64_t sent =
        StorageConversion::SentToPresentBoxCount(call ? call->Result().get() : nullptr);
    co_await ExecuteDidStorageApi(self, sent);
}

// Expects a live self: the success callback tests it and no wait lies between. A use stays in this
// dialog and leaves Close to the player, while an exchange reports in a separate dialog and then
// closes this one.
engine::Task StorageConfirmationPresenter::ExecuteDidStorageApi(Self self,
                                                                std::int64_t sentToPresentBox) {
    GrowthScreens::Play(SoundNameEnum::SeStorage001);
    switch (self->selectedStorageConfirmType_) {
        case StorageConfirmType::UseAll: {
            Show(self->useCorrectContents, false);
            Show(self->useContents, false);
            // Brings Close back in place of Yes and No, so the same rows cannot be confirmed a
            // second time.
            self->SetActiveConfirmationButtons(true);
            Show(self->useNewCharacterResultMessage, self->wasNew_);
            Show(self->useGrowthResultMessage, !self->wasNew_);
            if (!self->wasNew_) {
                // The owned row as the reply left it.
                std::int32_t now = 0;
                if (const auto& row = self->selectedStorageGridCellData_)
                    if (auto group = UserCharacterGroupRepository::FindByCharacterId(
                            row->MasterCharacterId()))
                        if (auto owned = group->UserCharacter()) now = owned->AdditionalPoint();
                GrowthScreens::SetText(self->useGrowthAdditionalPointText.Get(),
                                       std::to_string(self->beforeAdditionalPoint_));
                GrowthScreens::SetText(self->useGrowthTotalAdditionalPointText.Get(),
                                       std::to_string(now));
            }
            co_await Vornex::LevelManager::RefreshForeFrontMainLevel();
            co_return;
        }
        case StorageConfirmType::Exp:
        case StorageConfirmType::Ticket: {
            // The message is built before the first wait, and self is not used after it, so no
            // further test is needed. The EXP text is the single-character wording even when
            // duplicates were collected.
            const std::string message = self->selectedStorageConfirmType_ == StorageConfirmType::Exp
                                            ? StorageConversion::ExpMessage(false, sentToPresentBox)
                                            : StorageConversion::TicketMessage(
                                                  self->beforeWeaponTicketCount_, sentToPresentBox);
            co_await DialogWait::ShowOk(StorageConversion::kTitle, message);
            // The main level is refreshed before this dialog is popped, so the screen behind is up
            // to date when it comes into view.
            co_await Vornex::LevelManager::RefreshForeFrontMainLevel();
            Vornex::LevelManager::PopSubLevel();
            co_return;
        }
    }
}

// Keeps no state of its own: the id list passes on to the handling that both storage confirmations
// share.
engine::Task StorageConfirmationPresenter::OnFailureApi(Self self,
                                                        std::shared_ptr<ApiCallWait> call,
                                                        std::vector<std::int64_t> storageIdList) {
    if (!self) co_return;
    co_await StorageConversion::OnFailure(std::move(call), std::move(storageIdList));
}

}  // namespace Tarvik
