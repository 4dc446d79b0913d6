/*
 * Asks for the player's age bracket, has it confirmed, sends it to the server and then starts the
 * purchase manager. The three bracket buttons all lead into Choose, which tells the bracket from
 * the pressed button, shows the yes/no dialog and makes the call. The coroutines are static and
 * hold a Ref to the popup, because it may be gone when a wait ends; they test that Ref before
 * touching it again.
 */
#include "game/shop/CommonAgeGroupPopupPresenter.h"

#include <memory>

#include "framework/screens/LevelManager.h"
#include "game/api/ApiCallWait.h"
#include "game/data/user/UserItemRepository.h"
#include "game/shell/ui/dialogs/DialogWait.h"
#include "game/shop/PurchaseManager.h"
#include "game/shop/api/SendAgeTypeHttpClient.h"
#include "game/sound/SoundManager.h"
#include "game/sound/SoundNameEnum.h"

namespace Tarvik {

namespace {

void PlaySound(SoundNameEnum sound) {
    SoundManager::Play(SoundNameEnumExtensions::ClipName(sound));
}

}  // namespace

engine::Task CommonAgeGroupPopupPresenter::ViewDidLoad() {
    if (!bound_) {
        bound_ = true;
        SetFieldsFromSceneNodes();
    }
    if (auto* label = totalFreeCurrencyText.Get())
        label->SetText(UserItemRepository::FreeGemToString());
    if (auto* label = totalPaidCurrencyText.Get())
        label->SetText(UserItemRepository::PaidGemToString());
    return {};
}

engine::Task CommonAgeGroupPopupPresenter::ViewDidCreate() {
    SubscribeButtonLoop(&CommonAgeGroupPopupPresenter::OnClickAgeGroupButton1);
    SubscribeButtonLoop(&CommonAgeGroupPopupPresenter::OnClickAgeGroupButton2);
    SubscribeButtonLoop(&CommonAgeGroupPopupPresenter::OnClickAgeGroupButton3);
    SubscribeButtonLoop(&CommonAgeGroupPopupPresenter::OnClickCloseButton);
    return {};
}

// Null is turned away first, so an unset button field, whose Get() is also null, cannot match a
// null press.
std::optional<AgeGroup> CommonAgeGroupPopupPresenter::AgeGroupOf(
    const engine::Button* pressed) const {
    if (!pressed) return std::nullopt;
    if (pressed == ageGroupButton1.Get()) return AgeGroup::FifteenAndUnder;
    if (pressed == ageGroupButton2.Get()) return AgeGroup::SixteenToNineteen;
    if (pressed == ageGroupButton3.Get()) return AgeGroup::TwentyAndOver;
    return std::nullopt;
}

// Starts from the text for 20 and over and replaces it for the two younger brackets:
// FifteenAndUnder gives the 5,000 yen line with the monthly note. Another value would read as the
// unlimited bracket.
std::string CommonAgeGroupPopupPresenter::ConfirmMessage(AgeGroup group) {
    const char* monthly = "<color=#FF3C3C>※この選択は毎月1日以降に表示されます</color>";
    const char* bracket = "20歳以上\u3000制限無しです\n\n";
    const char* note = "<color=#FF3C3C>※あとから年齢の変更はできません</color>";
    if (group == AgeGroup::FifteenAndUnder) {
        bracket = "～15歳\u30001ヶ月/5,000円までです\n\n";
        note = monthly;
    } else if (group == AgeGroup::SixteenToNineteen) {
        bracket = "16歳～19歳\u30001ヶ月/30,000円までです\n\n";
        note = monthly;
    }
    return std::string("あなたの選択した年齢は\n\n") + bracket +
           "この内容で登録してもよろしいですか？\n" + note;
}

engine::Task CommonAgeGroupPopupPresenter::Choose(engine::Ref<CommonAgeGroupPopupPresenter> self,
                                                  engine::Ref<engine::Button> button) {
    co_await self->OnAnimationClickAsCoroutine(button.Get());
    // Tested after the animation, not before: a second press made meanwhile finds choosing_ set by
    // the first and ends here.
    if (!self || !IsTapTarget(button.Get()) || self->choosing_) co_return;
    PlaySound(SoundNameEnum::SeOpen001);
    // Told by the button itself: a press the popup cannot place sends nothing.
    const std::optional<AgeGroup> group = self->AgeGroupOf(button.Get());
    if (!group) co_return;
    self->choosing_ = true;
    auto yes = std::make_shared<bool>(false);
    co_await DialogWait::ShowYesNo(kTitle, ConfirmMessage(*group), yes);
    if (!self) co_return;
    if (!*yes) {
        PlaySound(SoundNameEnum::SeClose001);
        self->choosing_ = false;
        co_return;
    }
    PlaySound(SoundNameEnum::SeOk001);
    // Shared by this frame and the callback, so the result can be read even when the popup is
    // gone.
    auto sent = std::make_shared<bool>(false);
    auto onSuccess = [sent](std::shared_ptr<ApiCallWait>) -> engine::Task {
        *sent = true;
        return {};
    };
    auto client = std::make_shared<SendAgeTypeHttpClient>(static_cast<int>(*group));
    co_await client->CallRetryAPI(onSuccess);
    // Cleared after a failed call too, so the player can choose again. The step after it depends
    // on *sent alone and runs even if the popup closed during the call.
    if (self) self->choosing_ = false;
    if (*sent) PurchaseManager::Initialize(true);
}

engine::Task CommonAgeGroupPopupPresenter::OnClickCloseButton() {
    return Close(engine::Ref(this));
}

engine::Task CommonAgeGroupPopupPresenter::Close(engine::Ref<CommonAgeGroupPopupPresenter> self) {
    co_await self->OnAnimationClickAsCoroutine(self->closeButton.Get());
    if (!self || !IsTapTarget(self->closeButton.Get())) co_return;
    PlaySound(SoundNameEnum::SeClose001);
    co_await Vornex::LevelManager::PopSubLevelAsCoroutine();
}

}  // namespace Tarvik
