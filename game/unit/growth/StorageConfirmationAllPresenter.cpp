/*
 * Confirms and carries out a bulk conversion of stored rows into tickets or experience, or their
 * use. Initialize shows the block of the chosen type with its totals. Yes gathers the row ids and
 * sends them; on success the same pop-up turns into a result page with only a close button. The
 * row list, the type and the familiar switch are the shared state, and the ids are worked out from
 * them when Yes is pressed.
 */
#include "game/unit/growth/StorageConfirmationAllPresenter.h"

#include "engine/core/Node.h"
#include "framework/screens/LevelManager.h"
#include "game/api/ApiCallWait.h"
#include "game/data/local/LocalUserRepository.h"
#include "game/data/user/UserCharacterRepository.h"
#include "game/data/user/UserItemRepository.h"
#include "game/shell/ui/dialogs/DialogWait.h"
#include "game/shell/ui/presenter/LevelUtility.h"
#include "game/unit/api/StorageHttpClient.h"
#include "game/unit/growth/GrowthScreens.h"

namespace Tarvik {

namespace {

// An unset reference is skipped. A Node is switched directly, a component through the node it sits
// on.
template <class C>
void Show(const engine::Ref<C>& c, bool active) {
    if (C* p = c.Get()) {
        if constexpr (std::is_same_v<C, engine::Node>)
            p->SetActive(active);
        else
            p->GetNode()->SetActive(active);
    }
}

}  // namespace

// Expects to run once per opened pop-up, because the subscriptions at the end have no guard. The
// work is finished when it returns, so the task is empty.
engine::Task StorageConfirmationAllPresenter::Initialize(
    std::shared_ptr<const StorageGridCellDataList> list, StorageConfirmType type) {
    SetFieldsFromSceneNodes();
    storageGridCellDataList_ = std::move(list);
    selectedStorageConfirmType_ = type;
    // The close button and the message belong to the result page; OnSuccessExchange shows them
    // later.
    Show(closeButton, false);
    Show(resultMessagetext, false);
    // A null list is treated as an empty one, here and in GetPostStorageIdList.
    const std::size_t count = storageGridCellDataList_ ? storageGridCellDataList_->size() : 0;
    switch (type) {
        case StorageConfirmType::Ticket: {
            Show(ticketContents, true);
            const std::int64_t points = StorageConversion::TicketPoints();
            GrowthScreens::SetText(heldCurrentTicketQuantityText.Get(), std::to_string(points));
            // Each listed row counts as one ticket: with 5 held and 12 rows the preview shows 17.
            GrowthScreens::SetText(totalTicketQuantityText.Get(),
                                   std::to_string(points + static_cast<std::int64_t>(count)));
            break;
        }
        case StorageConfirmType::Exp: {
            Show(expContents, true);
            // Null rows are left out: rows worth 100 and 250 beside a null one show 350.
            std::int64_t total = 0;
            if (storageGridCellDataList_)
                for (const auto& row : *storageGridCellDataList_)
                    if (row) total += row->GetExperience();
            GrowthScreens::SetText(totalExpQuantity.Get(), std::to_string(total));
            break;
        }
        case StorageConfirmType::UseAll:
            Show(useAllContents, true);
            break;
    }
    SubscribeButtonLoop(&StorageConfirmationAllPresenter::OnClickUseExpFamiliarButton);
    SubscribeButtonLoop(&StorageConfirmationAllPresenter::OnClickNoButton);
    SubscribeButtonLoop(&StorageConfirmationAllPresenter::OnClickYesButton);
    SubscribeButtonLoop(&StorageConfirmationAllPresenter::OnClickCloseButton);
    return {};
}

// Tickets and experience take the whole list. Use-all first drops the exp familiars unless the
// switch is on, then lets TakeForUse choose from the rest: of 10 rows with 3 familiars, 7 reach
// it. The result may be empty, and Yes handles that.
std::vector<std::int64_t> StorageConfirmationAllPresenter::GetPostStorageIdList() const {
    if (!storageGridCellDataList_) return {};
    if (selectedStorageConfirmType_ != StorageConfirmType::UseAll)
        return StorageConversion::StorageIds(*storageGridCellDataList_);
    StorageGridCellDataList rows;
    // Filtering has to come before TakeForUse, so that rows the player left out cannot be among
    // those it picks.
    for (const auto& row : *storageGridCellDataList_)
        if (row && (useExpFamiliar_ || !row->IsExpFamiliary())) rows.push_back(row);
    return StorageConversion::StorageIds(StorageConversion::TakeForUse(rows));
}

// The four handlers pass a Ref to a static coroutine, which can then test after each wait whether
// the pop-up still exists.
engine::Task StorageConfirmationAllPresenter::OnClickUseExpFamiliarButton() {
    return Switch(Self(this));
}
engine::Task StorageConfirmationAllPresenter::OnClickNoButton() {
    return No(Self(this));
}
engine::Task StorageConfirmationAllPresenter::OnClickYesButton() {
    return Yes(Self(this));
}
engine::Task StorageConfirmationAllPresenter::OnClickCloseButton() {
    return Close(Self(this));
}

engine::Task StorageConfirmationAllPresenter::Switch(Self self) {
    co_await self->OnAnimationClickAsCoroutine(self->useExpFamiliarButton.Get());
    // The click animation takes time, so the pop-up and the button are tested again before
    // anything changes. The other handlers do the same.
    if (!self || !IsTapTarget(self->useExpFamiliarButton.Get())) co_return;
    GrowthScreens::Play(SoundNameEnum::SeOk001);
    // Only the flag and its check mark change; the ids are not gathered until Yes, which reads the
    // flag then.
    self->useExpFamiliar_ = !self->useExpFamiliar_;
    Show(self->checkImage, self->useExpFamiliar_);
}

engine::Task StorageConfirmationAllPresenter::No(Self self) {
    co_await self->OnAnimationClickAsCoroutine(self->noButton.Get());
    if (!self || !IsTapTarget(self->noButton.Get())) co_return;
    GrowthScreens::Play(SoundNameEnum::SeClose001);
    // Nothing was converted, so the pop-up closes without the refresh that Close does.
    Vornex::LevelManager::PopSubLevel();
}

engine::Task StorageConfirmationAllPresenter::Close(Self self) {
    co_await self->OnAnimationClickAsCoroutine(self->closeButton.Get());
    if (!self || !IsTapTarget(self->closeButton.Get())) co_return;
    GrowthScreens::Play(SoundNameEnum::SeClose001);
    // Close is reached after a successful exchange, so the main levels are refreshed first and the
    // pop-up is removed after that. self is not used after this wait and needs no further test.
    co_await Vornex::LevelManager::RefreshAllMainLevel();
    Vornex::LevelManager::PopSubLevel();
}

engine::Task StorageConfirmationAllPresenter::Yes(Self self) {
    co_await self->OnAnimationClickAsCoroutine(self->yesButton.Get());
    if (!self || !IsTapTarget(self->yesButton.Get())) co_return;
    GrowthScreens::Play(SoundNameEnum::SeOpen001);
    // Read before the call, since the reply can change the held count; the result message is built
    // from this earlier number.
    const std::int64_t ticketsBefore = UserItemRepository::GetGachaTicketUnitCount();
    // Gathered once, so the request and the failure handler work on the same ids.
    std::vector<std::int64_t> ids = self->GetPostStorageIdList();
    // No call is made and the pop-up stays open, so the player can turn the familiars on and press
    // Yes again.
    if (ids.empty()) {
        // Nothing left to send (all familiars switched out, all at the cap, or no rows).
        co_await DialogWait::ShowOk(StorageConversion::kTitle, StorageConversion::kNothingToUse);
        GrowthScreens::Play(SoundNameEnum::SeClose001);
        co_return;
    }
    auto client = StorageConversion::CreateHttpClient(self->selectedStorageConfirmType_, ids);
    // The reply may arrive after the pop-up is gone, so both callbacks test self and return an
    // empty task in that case.
    TarvikHttpClient::Callback onSuccess = [self,
                                            ticketsBefore](std::shared_ptr<ApiCallWait> call) {
        return self ? OnSuccessExchange(self, std::move(call), ticketsBefore) : engine::Task();
    };
    TarvikHttpClient::Callback onFailure = [self, ids](std::shared_ptr<ApiCallWait> call) {
        return self ? OnFailure(self, std::move(call), ids) : engine::Task();
    };
    co_await client->CallRetryAPI(onSuccess, onFailure);
}

engine::Task StorageConfirmationAllPresenter::OnSuccessExchange(Self self,
                                                                std::shared_ptr<ApiCallWait> call,
                                                                std::int64_t ticketsBefore) {
    // A missing call is passed on as a null response.
    const std::int64_t sent =
        StorageConversion::SentToPresentBoxCount(call ? call->Result().get() : nullptr);
    std::string message;
    // Only the ticket message needs the earlier count; the use-all text is fixed and ignores the
    // sent count as well.
    switch (self->selectedStorageConfirmType_) {
        case StorageConfirmType::Ticket:
            message = StorageConversion::TicketMessage(ticketsBefore, sent);
            break;
        case StorageConfirmType::Exp:
            message = StorageConversion::ExpMessage(true, sent);
            break;
        case StorageConfirmType::UseAll:
            message = kUsedAll;
            break;
    }
    // All three blocks are hidden without asking which one was shown; hiding a hidden one changes
    // nothing.
    Show(self->useAllContents, false);
    Show(self->expContents, false);
    Show(self->ticketContents, false);
    Show(self->useExpFamiliarButton, false);
    GrowthScreens::SetText(self->resultMessagetext.Get(), message);
    Show(self->resultMessagetext, true);
    // With Yes and No gone the same rows cannot be sent again from here, and the close button
    // leads through the refresh.
    Show(self->yesButton, false);
    Show(self->noButton, false);
    Show(self->closeButton, true);
    co_return;
}

// Takes the call and the ids by value: they then live in the coroutine across the wait, where
// references could outlast the callback that passed them. The pop-up's own buttons and texts are
// not changed here.
engine::Task StorageConfirmationAllPresenter::OnFailure(Self self,
                                                        std::shared_ptr<ApiCallWait> call,
                                                        std::vector<std::int64_t> storageIdList) {
    if (!self) co_return;
    co_await StorageConversion::OnFailure(std::move(call), std::move(storageIdList));
}

}  // namespace Tarvik
