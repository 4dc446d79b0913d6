/*
 * Offers a stamina refill, paid with one item if the player holds it and with gems otherwise.
 * Initialize picks the path and writes the prompt, Yes checks the gems and passes the path to
 * Recover, and Recover calls the server and turns the same popup into a result screen with only
 * the close button. Push installs a hook that calls Initialize with the origin of the opening;
 * ViewDidLoad covers a push without that hook. The armed_ flag tells the two cases apart.
 */
#include "game/shop/CommonStaminaRecoverPresenter.h"

#include <algorithm>
#include <memory>

#include "framework/ext/ExString.h"
#include "framework/screens/AlertDialog.h"
#include "framework/screens/LevelManager.h"
#include "framework/screens/LevelManagerExtentions.h"
#include "game/api/ApiCallWait.h"
#include "game/data/master/MasterItemRepository.h"
#include "game/data/user/StaminaManager.h"
#include "game/data/user/UserBasicInfoRepository.h"
#include "game/data/user/UserItemRepository.h"
#include "game/shell/ui/dialogs/AlertDialogUtility.h"
#include "game/shell/ui/presenter/LevelConfigFor.h"
#include "game/shop/PurchaseManager.h"
#include "game/shop/RecoverStaminaHttpClient.h"
#include "game/sound/SoundManager.h"
#include "game/sound/SoundNameEnum.h"

namespace Tarvik {

namespace {

void PlaySound(SoundNameEnum sound) {
    SoundManager::Play(SoundNameEnumExtensions::ClipName(sound));
}

void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (auto* l = label.Get()) l->SetText(text);
}

// Gives 0 without a current user, so the prompt then shows the stamina unchanged by the refill.
std::int32_t MaxStaminaOfAccount() {
    auto user = UserBasicInfoRepository::GetCurrentUser();
    return user ? user->MaxStamina() : 0;
}

}  // namespace

// Called from both ViewDidLoad and Initialize, because either may run first and both need the
// fields.
void CommonStaminaRecoverPresenter::Bind() {
    if (bound_) return;
    bound_ = true;
    SetFieldsFromSceneNodes();
}

engine::Task CommonStaminaRecoverPresenter::ViewDidLoad() {
    Bind();
    // Opened without the hook (a plain push): as from the header's button.
    if (!armed_) return Initialize(true);
    return {};
}

engine::Task CommonStaminaRecoverPresenter::Initialize(bool fromStaminaButton) {
    Bind();
    // Initialize can run more than once; the guard keeps each button at one subscription, while
    // the texts and the path below are worked out afresh.
    if (!armed_) {
        armed_ = true;
        SubscribeButtonLoop(&CommonStaminaRecoverPresenter::OnClickNoButton);
        SubscribeButtonLoop(&CommonStaminaRecoverPresenter::OnClickCloseButton);
        SubscribeButtonLoop(&CommonStaminaRecoverPresenter::OnClickYesButton);
    }
    auto master = MasterItemRepository::FindById(kStaminaItem);
    auto held = UserItemRepository::FindByItemId(kStaminaItem);
    if (fromStaminaButton) SetText(titleText, kTitle);
    // Puts the popup in its question state: yes and no shown, close hidden.
    SetActiveCloseButton(false);
    const std::int32_t now = StaminaManager::NowStamina();
    const std::int32_t max = MaxStaminaOfAccount();
    std::string text;
    // The item path needs the item's own row for its name; without it the gems pay.
    if (held && held->Quantity() > 0 && master) {
        path_ = Path::Item;
        // Kept for the result text, which Recover writes after the call.
        itemName_ = master->Name().value_or("");
        const std::int64_t quantity = held->Quantity();
        // The refill adds a full bar on top of what is left: with 20 of 50 stamina and 3 items the
        // text reads 3 → 2 and 70 / 50. The sum is widened to 64 bits before adding, so it cannot
        // overflow.
        text = Vornex::ExString::Format(
            "{0}を1個使用してスタミナを回復しますか？\n\n{0} : {1}個 → {2}個\n現在のスタミナ : {3} "
            "/ "
            "{4}\n回復後のスタミナ : {5} / {4}",
            itemName_, quantity, std::max<std::int64_t>(0, quantity - 1), now, max,
            std::int64_t{now} + max);
    } else {
        path_ = Path::Gem;
        const std::int64_t gems = UserItemRepository::TotalGem();
        // The remainder stops at 0: 250 gems read 250 → 150, while 60 read 60 → 0. The prompt
        // appears even when the gems fall short; Yes handles that case.
        text = Vornex::ExString::Format(
            "幻金石を100個使用してスタミナを回復しますか？\n幻金石 : {0}個 → "
            "{1}個\n\n現在のスタミナ "
            ": {2} / {3}\n回復後のスタミナ : {4} / {3}\n\n※幻金石は無償分から優先的に消費されます",
            gems, std::max<std::int64_t>(0, gems - kGemPrice), now, max, std::int64_t{now} + max);
    }
    // Opened from elsewhere than the stamina button, the prompt starts with the shortage notice.
    if (!fromStaminaButton) text = kStaminaShortage + text;
    SetText(contentsText, text);
    return {};
}

// The close button and the yes/no pair are always opposite, so the popup shows either the question
// or the result.
void CommonStaminaRecoverPresenter::SetActiveCloseButton(bool active) {
    if (auto* b = closeButton.Get()) b->GetNode()->SetActive(active);
    if (auto* b = yesButton.Get()) b->GetNode()->SetActive(!active);
    if (auto* b = noButton.Get()) b->GetNode()->SetActive(!active);
}

engine::Task CommonStaminaRecoverPresenter::OnClickNoButton() {
    return Pop(engine::Ref(this), noButton);
}

engine::Task CommonStaminaRecoverPresenter::OnClickCloseButton() {
    return Pop(engine::Ref(this), closeButton);
}

engine::Task CommonStaminaRecoverPresenter::OnClickYesButton() {
    return Yes(engine::Ref(this));
}

engine::Task CommonStaminaRecoverPresenter::Pop(engine::Ref<CommonStaminaRecoverPresenter> self,
                                                engine::Ref<engine::Button> button) {
    co_await self->OnAnimationClickAsCoroutine(button.Get());
    if (!self || !IsTapTarget(button.Get())) co_return;
    PlaySound(SoundNameEnum::SeClose001);
    co_await Vornex::LevelManager::PopSubLevelAsCoroutine();
}

engine::Task CommonStaminaRecoverPresenter::Yes(engine::Ref<CommonStaminaRecoverPresenter> self) {
    co_await self->OnAnimationClickAsCoroutine(self->yesButton.Get());
    if (!self || !IsTapTarget(self->yesButton.Get())) co_return;
    PlaySound(SoundNameEnum::SeOpen001);
    // Copied before the later wait, so the payment and the result text follow the same path.
    const Path path = self->path_;
    // The gems are counted again at the press; the item path was chosen at the opening.
    if (path == Path::Gem && UserItemRepository::TotalGem() < kGemPrice) {
        auto* alert = AlertDialogUtility::CreateAlertDialogBase(
            "幻金石不足", "幻金石が不足しています\n幻金石を購入しますか？");
        alert->AddNegativeButton("いいえ", [](Vornex::AlertDialog* shown) { shown->Dismiss(); });
        // Captures nothing from the popup, which is popped right after the alert is shown and may
        // be gone when the player answers.
        alert->AddPositiveButton("は\u3000い", [](Vornex::AlertDialog* shown) {
            shown->Dismiss();
            PurchaseManager::Initialize(true);
        });
        alert->Show();
        co_await Vornex::LevelManager::PopSubLevelAsCoroutine();
        co_return;
    }
    co_await Recover(self, path);
}

engine::Task CommonStaminaRecoverPresenter::Recover(engine::Ref<CommonStaminaRecoverPresenter> self,
                                                    Path path) {
    // Set only by the success callback. If the call ends without it, the popup keeps its question
    // and the player can press yes again.
    auto done = std::make_shared<bool>(false);
    auto onSuccess = [done](std::shared_ptr<ApiCallWait>) -> engine::Task {
        *done = true;
        return {};
    };
    // The request names the payment by number: 1 for the item, 2 for gems.
    auto client = std::make_shared<RecoverStaminaHttpClient>(path == Path::Item ? 1 : 2);
    co_await client->CallRetryAPI(onSuccess);
    if (!self || !*done) co_return;
    self->SetActiveCloseButton(true);
    SetText(self->titleText, kTitle);
    // Read after the call, so the text shows the account's current stamina instead of the sum
    // forecast in the prompt.
    auto user = UserBasicInfoRepository::GetCurrentUser();
    const std::int32_t stamina = user ? user->Stamina() : 0;
    const std::int32_t max = user ? user->MaxStamina() : 0;
    if (path == Path::Item) {
        SetText(self->contentsText,
                Vornex::ExString::Format(
                    "{0}を1個使用してスタミナを回復しました\n\n現在のスタミナ: {1} / {2}",
                    self->itemName_, stamina, max));
    } else {
        SetText(self->contentsText,
                Vornex::ExString::Format(
                    "幻金石を100個使用してスタミナを回復しました\n\n現在のスタミナ: {0} / {1}",
                    stamina, max));
    }
}

void CommonStaminaRecoverPresenter::Push(bool fromStaminaButton) {
    auto& manager =
        Vornex::LevelManager::OnViewDidLoad([fromStaminaButton](Vornex::LevelData& level) {
            auto* pop = level.FindPresenter<CommonStaminaRecoverPresenter>();
            return pop ? pop->Initialize(fromStaminaButton) : engine::Task();
        });
    Vornex::LevelManagerExtentions::WithPushSubLevel(
        manager, LevelConfigFor(LevelState::CommonStaminaPop), true);
}

}  // namespace Tarvik
