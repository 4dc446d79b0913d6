/*
 * Runs the page on which familiar tickets are spent, from showing the held count to handing a
 * finished draw to its result level. Initialize fills the page for one gacha and Subscribe arms
 * its buttons once; both draw buttons lead into ConfirmAndDraw and differ there only in the count
 * they pass. A successful call goes through OnSuccessDrawGacha to CompletedGachaApi, which rereads
 * the tickets and pushes the result. The click coroutines are static and hold a Ref to the page,
 * because the page can be gone when a wait ends.
 */
#include "game/gacha/GachaExtraPresenter.h"

#include <algorithm>
#include <optional>
#include <string>

#include "framework/ext/ExString.h"
#include "framework/screens/LevelManager.h"
#include "game/api/gacha/DrawGachaHttpClient.h"
#include "game/data/user/UserCharacterRepository.h"
#include "game/data/user/UserItemRepository.h"
#include "game/gacha/GachaDraw.h"
#include "game/shell/ui/dialogs/AlertDialogUtility.h"
#include "game/shell/ui/dialogs/DialogWait.h"
#include "game/sound/SoundManager.h"
#include "game/sound/SoundNameEnum.h"

namespace Tarvik {

namespace {

void Play(SoundNameEnum sound) {
    SoundManager::Play(SoundNameEnumExtensions::ClipName(sound));
}

}  // namespace

void GachaExtraPresenter::Initialize(std::shared_ptr<MasterGachaEntity> gacha) {
    SetFieldsFromSceneNodes();
    masterGacha = std::move(gacha);
    SetDetailButtonEnabled(true);
    UpdateUserItem();
    // One watcher, however often the page is set up.
    drawCountWatcher_.Stop();
    // Relies on UpdateUserItem above having looked up the row. Without a row there is no count to
    // follow, so the watcher stays unarmed, for later OnEnable calls too, until the page is
    // initialized again.
    watchDrawCount_ = userItem != nullptr;
    ArmDrawCountWatcher();
    if (ticketImage) ticketImage->SetSprite(ticketSprite);
}

void GachaExtraPresenter::OnEnable() {
    TarvikPresenter::OnEnable();
    ArmDrawCountWatcher();
}

// Called from Initialize and OnEnable because either may come first: a page initialized while
// hidden gets its watcher when it is shown, a visible one gets it at once. The IsRunning test
// keeps the second caller from starting another.
void GachaExtraPresenter::ArmDrawCountWatcher() {
    if (!watchDrawCount_ || drawCountWatcher_.IsRunning() || !GetNode() ||
        !GetNode()->ActiveInHierarchy())
        return;
    drawCountWatcher_ = StartCoroutine(WatchDrawCount(Self(this)));
}

// Looks the row up anew on each call, so that tickets spent by a draw are reflected. With 1 ticket
// only the single draw is offered, since the other button would do the same; with 2 both are
// shown. Without a row the single-draw button is left as it stands, and Once answers a click on it
// with the shortage dialog.
void GachaExtraPresenter::UpdateUserItem() {
    userItem = UserItemRepository::FindByItemType(kTicketFamiliar);
    if (userItem) {
        if (heldTicketText) heldTicketText->SetText(std::to_string(userItem->Quantity()));
        if (gachaOnceButton) gachaOnceButton->GetNode()->SetActive(true);
        if (severalTimesButton) severalTimesButton->GetNode()->SetActive(userItem->Quantity() > 1);
    } else {
        if (heldTicketText) heldTicketText->SetText("0");
        if (severalTimesButton) severalTimesButton->GetNode()->SetActive(false);
    }
}

// Since shown starts empty, the first pass writes the text even for 0 draws; after that it is
// written only on a change. Holding 14 tickets shows 10, holding 3 shows 3.
engine::Task GachaExtraPresenter::WatchDrawCount(Self self) {
    std::optional<std::int64_t> shown;
    while (self) {
        const std::int64_t draws = std::min<std::int64_t>(kMaxDraws, self->HeldTickets());
        if (shown != draws) {
            shown = draws;
            if (self->gachaDrawText) self->gachaDrawText->SetText(std::to_string(draws));
        }
        co_await engine::NextFrame();
    }
}

int GachaExtraPresenter::RunningDrawCountWatchers() const {
    return drawCountWatcher_.IsRunning() ? 1 : 0;
}

void GachaExtraPresenter::SetDetailButtonEnabled(bool enabled) {
    if (detailButton) detailButton->SetInteractable(enabled);
}

bool GachaExtraPresenter::DetailButtonEnabled() const {
    return detailButton && detailButton->Interactable();
}

// The page area calls this each time it sets up a visible page, so the flag keeps repeated calls
// from adding further click loops to the same buttons.
void GachaExtraPresenter::Subscribe() {
    if (subscribed_) return;
    subscribed_ = true;
    SubscribeButtonLoop(&GachaExtraPresenter::OnClickOnceGachaButton);
    SubscribeButtonLoop(&GachaExtraPresenter::OnClickDetailButton);
    SubscribeButtonLoop(&GachaExtraPresenter::OnClickSeveralTimesButton);
}

engine::Task GachaExtraPresenter::OnClickOnceGachaButton() {
    return Once(Self(this));
}
engine::Task GachaExtraPresenter::OnClickSeveralTimesButton() {
    return SeveralTimes(Self(this));
}
engine::Task GachaExtraPresenter::OnClickDetailButton() {
    return Detail(Self(this));
}

engine::Task GachaExtraPresenter::Once(Self self) {
    co_await self->OnAnimationClickAsCoroutine(self->gachaOnceButton.Get());
    // The order of the tests matters: self is checked first, because the other two read members
    // through it after the animation's wait.
    if (!self || !IsTapTarget(self->gachaOnceButton.Get()) || !self->masterGacha) co_return;
    Play(SoundNameEnum::SeOpen001);
    Vornex::LevelManager::SetActiveEventSystem(false);
    // HeldTickets gives 0 for a missing row as well as for a used-up one, so this test covers
    // both.
    if (self->HeldTickets() <= 0) {
        AlertDialogUtility::CreateAlertDialogBase(kShortageTitle, kShortageMessage)
            ->AddNegativeButton(AlertDialogUtility::AlertButtonLabel(Vornex::AlertButtonType::Ok),
                                [](Vornex::AlertDialog* dialog) { dialog->Dismiss(); })
            ->Show();
        co_return;
    }
    co_await ConfirmAndDraw(self, 1);
}

engine::Task GachaExtraPresenter::SeveralTimes(Self self) {
    co_await self->OnAnimationClickAsCoroutine(self->severalTimesButton.Get());
    if (!self || !IsTapTarget(self->severalTimesButton.Get()) || !self->masterGacha) co_return;
    Play(SoundNameEnum::SeOpen001);
    Vornex::LevelManager::SetActiveEventSystem(false);
    // The minimum is taken in 64 bits before narrowing, so a very large quantity cannot overflow
    // the int.
    const int n = static_cast<int>(std::min<std::int64_t>(kMaxDraws, self->HeldTickets()));
    co_await ConfirmAndDraw(self, n);
}

engine::Task GachaExtraPresenter::ConfirmAndDraw(Self self, int n) {
    if (GachaDraw::IsStorageFull(n)) {
        co_await DialogWait::ShowOk("確 認", kStorageFullMessage);
        co_return;
    }
    if (n <= 0) {  // no ticket left since the page was set up
        // The click handlers switch input off before coming here, and this path opens no dialog,
        // so input is switched on again before leaving.
        Vornex::LevelManager::SetActiveEventSystem(true);
        co_return;
    }
    // The answer comes back through this shared flag. It starts as false, so a dialog that ends
    // without setting it counts as a no.
    auto yes = std::make_shared<bool>(false);
    // For n = 3 with 7 tickets held, both {0} places show 3 and {1} shows 7.
    co_await DialogWait::ShowYesNo(
        "確 認", Vornex::ExString::Format(kConfirmMessage, n, self->HeldTickets()), yes);
    if (!self || !*yes) co_return;
    // Must be taken before the request is sent, so that the result information receives the
    // storage as it was before the draw. The detail button switched off next is enabled again by
    // Initialize, which runs when the lobby reselects its gacha.
    self->beforeUserStorageList = GachaResultInformation::SnapshotStorage();
    self->SetDetailButtonEnabled(false);
    auto client = std::make_shared<DrawGachaHttpClient>(self->masterGacha->Id(), n);
    TarvikHttpClient::Callback onSuccess = [self](Call call) {
        return OnSuccessDrawGacha(self, std::move(call));
    };
    co_await client->CallRetryAPI(onSuccess, {}, false);
}

engine::Task GachaExtraPresenter::OnSuccessDrawGacha(Self self, Call call) {
    if (!self) co_return;
    // A null call or a null reply leaves the result null, and it is passed on in that form.
    auto reply = call ? call->Result() : nullptr;
    // Named before the co_await: the compiler destroys a conditional's temporary inside a
    // co_await's arguments twice.
    engine::JsonDictPtr result = reply ? reply->Result() : nullptr;
    co_await CompletedGachaApi(self, std::move(result), self->beforeUserStorageList, false);
}

// Takes the snapshot by value and moves that copy into the result information, so the page keeps
// its own beforeUserStorageList.
engine::Task GachaExtraPresenter::CompletedGachaApi(Self self, engine::JsonDictPtr result,
                                                    GachaResultInformation::StorageRows snapshot,
                                                    bool isOnce) {
    self->UpdateUserItem();
    GachaDraw::PushResult(GachaResultInformation(GachaResultInformation::ParseCharacterIds(result),
                                                 std::move(snapshot), isOnce, true, false));
    co_return;
}

engine::Task GachaExtraPresenter::Detail(Self self) {
    co_await self->OnAnimationClickAsCoroutine(self->detailButton.Get());
    if (!self || !IsTapTarget(self->detailButton.Get()) || !self->masterGacha) co_return;
    Play(SoundNameEnum::SeOpen001);
    // PushDetail takes a reference, which is why masterGacha has to be tested for null above.
    GachaDraw::PushDetail(*self->masterGacha);
}

}  // namespace Tarvik
