/*
 * Runs the screen of an outing in progress. A coroutine compares the end time with the server
 * clock every frame, writes the time left, and replaces the level with the result once the end has
 * passed. Meanwhile the player can shorten the outing with one of three items or retire from it,
 * each through a dialog and a server call. Two flags tie these paths together: isShort holds the
 * handover back while a request or its result dialog is under way, and handedOver_ ends this
 * screen's part in the outing for good.
 */
#include "game/cafe/CafeSalesWorkingPresenter.h"

#include <algorithm>
#include <optional>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "framework/ext/ExEnum.h"
#include "framework/ext/ExString.h"
#include "framework/screens/LevelManager.h"
#include "game/api/ApiCallWait.h"
#include "game/bridges/LocalPushManager.h"
#include "game/bridges/OfferwallHelper.h"
#include "game/cafe/CafeSalesHttpClients.h"
#include "game/cafe/CafeSalesTime.h"
#include "game/cafe/ExCafeStaffSalesType.h"
#include "game/data/master/MasterCafeStaffSalesPlaceRepository.h"
#include "game/data/master/MasterItemRepository.h"
#include "game/data/user/UserBasicInfoRepository.h"
#include "game/data/user/UserItemRepository.h"
#include "game/shell/core/enums/AssetBundleCategoryType.h"
#include "game/shell/core/enums/CustomEventName.h"
#include "game/shell/core/enums/CustomEventType.h"
#include "game/shell/core/enums/ItemType.h"
#include "game/shell/ui/dialogs/AlertDialogUtility.h"
#include "game/shell/ui/presenter/LevelConfigFor.h"
#include "game/shell/ui/validation/Validation.h"
#include "game/shell/ui/views/unit/UnitIcons.h"
#include "game/sound/SoundManager.h"
#include "game/sound/SoundNameEnum.h"

namespace Tarvik {

namespace {

// 36,000,000,000 ticks, too many for 32 bits, so the arithmetic with it stays in 64.
constexpr std::int64_t kTicksPerHour = 3600 * CafeSalesTime::kTicksPerSecond;
// The index is the slot number used throughout: the icons, the rows and counts in UpdateButtons,
// ButtonOf and the three click handlers have to keep this order.
constexpr std::int64_t kItemIds[3] = {static_cast<std::int64_t>(ItemType::ShorteningSalesOne),
                                      static_cast<std::int64_t>(ItemType::ShorteningSalesThree),
                                      static_cast<std::int64_t>(ItemType::ShorteningSalesSix)};
// The look of a button whose item the player lacks, under the changer's dark overlay.
constexpr const char* kDisabledSprite = "Kit/button_grey";
// Tells WaitChoice which text to rewrite while the dialog is open, if any.
enum LiveMessage { kNoLiveMessage = 0, kConfirmMessage = 1, kResultMessage = 2 };

void Play(SoundNameEnum sound) {
    SoundManager::Play(SoundNameEnumExtensions::ClipName(sound));
}

void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (engine::Text* l = label.Get()) l->SetText(text);
}

}  // namespace

// Shows the time left before and after. With 5 hours left and a 3-hour item it reads 5時間00分00秒 →
// 2時間00分00秒; with 2 hours left the difference is negative and DurationText writes it as 0時間00分00秒.
std::string CafeSalesWorkingPresenter::ConfirmMessage(const std::string& itemName, int hours,
                                                      std::int64_t leftTicks,
                                                      std::int64_t spanTicks) {
    return Vornex::ExString::Format(
        "{0}を1個使用して\n{1}時間短縮します\nよろしいですか？\n現在の残り時間　使用後の残り時間\n{"
        "2}"
        "　→　{3}",
        itemName, hours, CafeSalesTime::DurationText(leftTicks),
        CafeSalesTime::DurationText(leftTicks - spanTicks));
}

// Takes the span really cut off, which can be shorter than the item's hours.
std::string CafeSalesWorkingPresenter::ResultMessage(const std::string& itemName,
                                                     std::int64_t spanTicks,
                                                     std::int64_t leftTicks) {
    return Vornex::ExString::Format("{0}を1個使用して\n{1}短縮しました\n\n残り時間\n{2}", itemName,
                                    CafeSalesTime::DurationText(spanTicks),
                                    CafeSalesTime::DurationText(leftTicks));
}

// Measured on the userBasicInfo held by this screen, so that row has to be fetched again after a
// reply for a new end time to count. The -1 matters: Countdown hands over only below zero.
std::int64_t CafeSalesWorkingPresenter::LeftTicks() const {
    // An end that does not read as a date counts as passed.
    return CafeSalesTime::RemainingTicks(userBasicInfo.get()).value_or(-1);
}

engine::Button* CafeSalesWorkingPresenter::ButtonOf(int slot) const {
    switch (slot) {
        case 0:
            return shortButton01.Get();
        case 1:
            return shortButton02.Get();
        case 2:
            return shortButton03.Get();
    }
    return nullptr;
}

engine::Task CafeSalesWorkingPresenter::ViewDidLoad() {
    SetFieldsFromSceneNodes();
    // The changers sit on the buttons' own nodes, so they are looked up after the fields are
    // resolved and before UpdateButtons uses them.
    auto changerOf = [](const engine::Ref<engine::Button>& button) {
        return engine::Ref<NormalButtonChanger>(
            button ? button->GetNode()->GetComponent<NormalButtonChanger>() : nullptr);
    };
    shortButtonChanger01 = changerOf(shortButton01);
    shortButtonChanger02 = changerOf(shortButton02);
    shortButtonChanger03 = changerOf(shortButton03);
    const engine::Ref<engine::Image>* icons[3] = {&itemIcon01, &itemIcon02, &itemIcon03};
    for (int i = 0; i < 3; ++i) {
        engine::Image* icon = icons[i]->Get();
        if (!icon) continue;
        // Used when the item has no master row, and passed along as the fallback name when it has
        // one.
        const std::string fallback = "Icon/item_" + std::to_string(kItemIds[i]);
        auto item = MasterItemRepository::FindById(kItemIds[i]);
        icon->SetSprite(item ? UnitIcons::DrawnSpriteName(
                                   item->LoadIconSprite(AssetBundleCategoryType::Cafe), fallback)
                             : fallback);
    }
    isShort = false;
    userBasicInfo = UserBasicInfoRepository::GetCurrentUser();
    masterPlace = userBasicInfo
                      ? MasterCafeStaffSalesPlaceRepository::FindById(userBasicInfo->SalesPlaceId())
                      : nullptr;
    SetText(titleText, masterPlace ? ExCafeStaffSalesType::ToName(masterPlace->TypeId()) + " in " +
                                         masterPlace->Name().value_or("")
                                   : std::string());
    UpdateButtons();
    // Written here as well, because the countdown doesn't start before ViewDidDisplay and the
    // label would show its scene text until then.
    SetText(timeText, CafeSalesTime::DurationText(LeftTicks()));
    if (auto* player = idleWorkingSkeletonPlayer.Get(); player && masterPlace)
        player->Initialize(masterPlace->IdleWorkingSkeletonData());
    SubscribeButtonLoop(&CafeSalesWorkingPresenter::OnClickShortening01);
    SubscribeButtonLoop(&CafeSalesWorkingPresenter::OnClickShortening02);
    SubscribeButtonLoop(&CafeSalesWorkingPresenter::OnClickShortening03);
    SubscribeButtonLoop(&CafeSalesWorkingPresenter::WaitForClickOfRetireButton);
    return {};
}

engine::Task CafeSalesWorkingPresenter::ViewDidDisplay() {
    // The screen can be displayed more than once; a countdown still running is kept instead of a
    // second one being started.
    if (!countdown_.IsRunning()) countdown_ = StartCoroutine(Countdown(Self(this)));
    return {};
}

// Reads the item rows from the repository again, so a call after a shortening shows the new
// counts. A missing row counts as none held.
void CafeSalesWorkingPresenter::UpdateButtons() {
    std::shared_ptr<UserItemEntity>* rows[3] = {&userItem01, &userItem02, &userItem03};
    const engine::Ref<engine::Text>* counts[3] = {&shortItem01Count, &shortItem02Count,
                                                  &shortItem03Count};
    const engine::Ref<NormalButtonChanger>* changers[3] = {
        &shortButtonChanger01, &shortButtonChanger02, &shortButtonChanger03};
    for (int i = 0; i < 3; ++i) {
        *rows[i] = UserItemRepository::FindByItemId(kItemIds[i]);
        const std::int64_t held = *rows[i] ? (*rows[i])->Quantity() : 0;
        if (held < 1) {
            // Still tappable: a tap offers the shop.
            if (NormalButtonChanger* changer = changers[i]->Get()) {
                // A sprite already set is kept; the grey one only fills an empty slot.
                if (changer->unSelectedSprite.empty()) changer->unSelectedSprite = kDisabledSprite;
                changer->DisableButton(false);
            }
            SetText(*counts[i], "×0");
        } else {
            SetText(*counts[i], "×" + std::to_string(held));
        }
    }
}

// Gives the outing to the result screen. The flags are set before the dialog is dismissed, so a
// tap handler waiting on that dialog wakes to a no and a set handedOver_ and sends nothing.
void CafeSalesWorkingPresenter::HandOver() {
    handedOver_ = true;
    isShort = true;
    // A confirmation or retire dialog still open would act on an outing that has ended.
    if (Vornex::AlertDialog* dialog = openDialog_.Get(); dialog && !dialog->HasDismissed())
        dialog->Dismiss();
    openDialog_ = {};
    auto result = LevelConfigFor(LevelState::CafeSalesResult);
    if (!result) {
        engine::Log::Warning("cafe: no screen CafeSalesResult to hand the outing over to");
        return;
    }
    Vornex::LevelManager::ReplaceLevel(result, true);
}

// Ends when the screen is destroyed. last starts empty, so the first pass writes the label even if
// the clock doesn't move afterwards.
engine::Task CafeSalesWorkingPresenter::Countdown(Self self) {
    std::optional<std::int64_t> last;
    while (self) {
        const std::int64_t left = self->LeftTicks();
        if (!last || *last != left) {
            last = left;
            // Without an outing there is nothing for the result to collect.
            const bool outing = self->userBasicInfo && self->userBasicInfo->SalesPlaceId() != 0;
            // Tested again whenever the time left changes, so an end that passes while isShort is
            // set is acted on after the flag clears. At exactly zero the loop still waits for the
            // next change.
            if (left < 0 && outing && !self->isShort && !self->handedOver_) self->HandOver();
            SetText(self->timeText, CafeSalesTime::DurationText(left));
        }
        co_await engine::NextFrame();
    }
}

// Waits until a button is chosen, the dialog is dismissed from elsewhere, or the screen is gone.
// The task returns no value, so the answer comes back through yes, which starts as false and is
// shared with the caller to outlive either side.
engine::Task CafeSalesWorkingPresenter::WaitChoice(Self self,
                                                   engine::Ref<Vornex::AlertDialog> dialog,
                                                   int live, std::string itemName, int hours,
                                                   std::shared_ptr<bool> yes) {
    *yes = false;
    std::string shown;
    while (self && dialog && !dialog->HasDismissed() && !dialog->SelectedButtonId()) {
        // The time left runs on while the dialog is open, so the text is built anew each frame.
        if (live != kNoLiveMessage) {
            const std::int64_t left = self->LeftTicks();
            std::string text = live == kConfirmMessage
                                   ? ConfirmMessage(itemName, hours, left, hours * kTicksPerHour)
                                   : ResultMessage(itemName, self->shortSpanTicks_, left);
            // The text shows whole seconds while the loop runs each frame, so most passes find it
            // unchanged and leave the dialog alone.
            if (text != shown) {
                dialog->SetMessage(text);
                shown = std::move(text);
            }
        }
        co_await engine::NextFrame();
    }
    // A dialog dismissed by HandOver leaves the answer at no. Past this test a button must have
    // been chosen, which is what allows the dereference below.
    if (!self || !dialog || dialog->HasDismissed()) co_return;
    *yes = *dialog->SelectedButtonId() != static_cast<int>(Vornex::AlertButtonType::No);
    dialog->Dismiss();
}

engine::Task CafeSalesWorkingPresenter::OnClickShortening01() {
    return OnClickShorteningSalesButton(Self(this), 0);
}
engine::Task CafeSalesWorkingPresenter::OnClickShortening02() {
    return OnClickShorteningSalesButton(Self(this), 1);
}
engine::Task CafeSalesWorkingPresenter::OnClickShortening03() {
    return OnClickShorteningSalesButton(Self(this), 2);
}

// One path for all three items, told apart by the slot. The conditions are checked before the
// dialog and those that can change are checked again after it, since the countdown goes on and may
// hand over while the player decides.
engine::Task CafeSalesWorkingPresenter::OnClickShorteningSalesButton(Self self, int slot) {
    engine::Button* button = self->ButtonOf(slot);
    co_await self->OnAnimationClickAsCoroutine(button);
    if (!self || !IsTapTarget(button) || self->handedOver_) co_return;
    Play(SoundNameEnum::SeOpen001);
    auto masterItem = MasterItemRepository::FindById(kItemIds[slot]);
    auto userItem = UserItemRepository::FindByItemId(kItemIds[slot]);
    if (!Validation::UserItem::EnoughItems(masterItem.get(), userItem, 1)) co_return;
    if (!masterItem) co_return;
    // The same number gives the hours for the text and is sent to the server as the kind of
    // shortening. An item without shortening hours stops here.
    const int kind = static_cast<int>(masterItem->CafeSalesShorteningType());
    const int hours = ExShorteningSalesType::ShorteningHour(kind);
    if (hours <= 0) co_return;
    // Fetched before the time left is read, so the dialog starts from the current end time.
    self->userBasicInfo = UserBasicInfoRepository::GetCurrentUser();
    const std::string itemName = masterItem->Name().value_or("");
    const std::int64_t left = self->LeftTicks();
    engine::Ref<Vornex::AlertDialog> dialog(AlertDialogUtility::ShowDialogYesNo(
        kConfirmTitle, ConfirmMessage(itemName, hours, left, hours * kTicksPerHour)));
    // Registered so that HandOver can dismiss it; cleared as soon as the wait is over.
    self->openDialog_ = dialog;
    auto yes = std::make_shared<bool>(false);
    co_await WaitChoice(self, dialog, kConfirmMessage, itemName, hours, yes);
    if (!self) co_return;
    self->openDialog_ = {};
    if (!*yes || self->handedOver_) co_return;
    // Checked again at the yes: an outing that has ended keeps its item and its reward.
    const std::int64_t leftNow = self->LeftTicks();
    if (leftNow <= 0) co_return;
    // From here the countdown must not hand over, or the screen would be replaced while the
    // request is under way.
    self->isShort = true;
    // Kept before the call because the reply moves the end time. A 3-hour item with 2 hours 10
    // minutes left cuts off only 2 hours 10 minutes, and the result dialog names that span.
    self->shortSpanTicks_ = std::min(hours * kTicksPerHour, leftNow);
    auto client = std::make_shared<CafeShorteningSalesTimeHttpClient>(kind);
    TarvikHttpClient::Callback onSuccess = [self, itemName](std::shared_ptr<ApiCallWait>) {
        return OnSuccessShorteningSalesTimeApi(self, itemName, self ? self->shortSpanTicks_ : 0);
    };
    co_await client->CallRetryAPI(onSuccess);
    // However the call ended (a result code included), the countdown may hand over again.
    if (self && !self->handedOver_) self->isShort = false;
    // Also runs after a call that failed, so the counts follow the repository in either case.
    if (self) self->UpdateButtons();
}

engine::Task CafeSalesWorkingPresenter::OnSuccessShorteningSalesTimeApi(Self self,
                                                                        std::string itemName,
                                                                        std::int64_t spanTicks) {
    if (!self) co_return;
    LocalPushManager::UpdateLocalPush();
    // The new end time has to be in place before the message is built, as LeftTicks reads it from
    // this row.
    self->userBasicInfo = UserBasicInfoRepository::GetCurrentUser();
    // Not stored in openDialog_: isShort is still set, so the countdown doesn't hand over while
    // the result is being read.
    engine::Ref<Vornex::AlertDialog> dialog(AlertDialogUtility::ShowDialogOk(
        kResultTitle, ResultMessage(itemName, spanTicks, self->LeftTicks())));
    auto closed = std::make_shared<bool>(false);
    // The answer is ignored, as the dialog only informs. The hours are 0 because the result text
    // takes its span from shortSpanTicks_.
    co_await WaitChoice(self, dialog, kResultMessage, itemName, 0, closed);
    if (!self) co_return;
    self->isShort = false;
    self->UpdateButtons();
}

engine::Task CafeSalesWorkingPresenter::WaitForClickOfRetireButton() {
    return Retire(Self(this));
}

// Follows the same steps as a shortening: ask, check again, then send. The dialog's text is fixed,
// so WaitChoice leaves it alone.
engine::Task CafeSalesWorkingPresenter::Retire(Self self) {
    engine::Button* button = self->retireButton.Get();
    co_await self->OnAnimationClickAsCoroutine(button);
    if (!self || !IsTapTarget(button) || self->handedOver_) co_return;
    Play(SoundNameEnum::SeOpen001);
    engine::Ref<Vornex::AlertDialog> dialog(
        AlertDialogUtility::ShowDialogYesNo(kRetireTitle, kRetireMessage));
    self->openDialog_ = dialog;
    auto yes = std::make_shared<bool>(false);
    co_await WaitChoice(self, dialog, kNoLiveMessage, std::string(), 0, yes);
    if (!self) co_return;
    self->openDialog_ = {};
    if (!*yes || self->handedOver_) co_return;
    // An outing that has ended is collected, never broken off.
    if (self->LeftTicks() <= 0) co_return;
    // Holds the handover back during the call; after a failure the flag is cleared below and the
    // countdown may hand over again.
    self->isShort = true;
    auto client = std::make_shared<CafeStopSalesHttpClient>();
    TarvikHttpClient::Callback onSuccess = [self](std::shared_ptr<ApiCallWait>) {
        return OnSuccessStopSalesApi(self);
    };
    co_await client->CallRetryAPI(onSuccess);
    if (self && !self->handedOver_) self->isShort = false;
}

engine::Task CafeSalesWorkingPresenter::OnSuccessStopSalesApi(Self self) {
    if (!self) co_return;
    // The outing is over: nothing is handed over to the result any more.
    self->handedOver_ = true;
    LocalPushManager::UpdateLocalPush();
    // The place was read in ViewDidLoad, so it is still known after the account's outing has
    // ended. Without a place no event is sent.
    if (const auto& place = self->masterPlace)
        OfferwallHelper::SetTrackEvent(CustomEventType::Cafe, CustomEventName::CafeSalseCancelCount,
                                       Vornex::ExEnum::NameOf(place->TypeId()),
                                       place->Name().value_or(""), 0);
    engine::Ref<Vornex::AlertDialog> dialog(
        AlertDialogUtility::ShowDialogOk(kRetireTitle, kRetiredMessage));
    auto closed = std::make_shared<bool>(false);
    co_await WaitChoice(self, dialog, kNoLiveMessage, std::string(), 0, closed);
    // Reached after the player closes the dialog. A retired outing goes back to the sales top, not
    // to the result screen.
    co_await Vornex::LevelManager::ReplaceLevelAsCoroutine(LevelConfigFor(LevelState::CafeSalesTop),
                                                           true);
}

}  // namespace Tarvik
