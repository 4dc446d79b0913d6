/*
 * Runs the item shop: three category tabs, their lists, the held gem counts, the idol and the
 * purchase itself. Initialize takes the requested category, ViewDidLoad builds all lists and shows
 * the chosen one, and ViewDidCreate starts one loop per tab button and two per cell. A tab press
 * only switches looks and visible lists, while a buy press runs Buy from its checks to the final
 * refresh. The press handlers are static coroutines holding Refs, since the shop or a cell may be
 * gone after any wait.
 */
#include "game/shop/ShopPresenter.h"

#include <memory>

#include "engine/ui/Image.h"
#include "framework/random/ExRandom.h"
#include "framework/screens/LevelManager.h"
#include "framework/screens/LevelManagerExtentions.h"
#include "game/api/ApiCallWait.h"
#include "game/data/user/UserItemRepository.h"
#include "game/shell/ui/dialogs/DialogWait.h"
#include "game/shell/ui/presenter/LevelConfigFor.h"
#include "game/shell/ui/views/RichTextController.h"
#include "game/shop/BuyItemHttpClient.h"
#include "game/shop/ItemShopGemCheck.h"
#include "game/shop/ShopItemDetailPresenter.h"
#include "game/sound/SoundManager.h"
#include "game/sound/SoundNameEnum.h"

namespace Tarvik {

namespace {

void PlaySound(SoundNameEnum sound) {
    SoundManager::Play(SoundNameEnumExtensions::ClipName(sound));
}

// A tab's picture and its label's look (colour and font material).
void SetTabLook(engine::Button* tab, bool selected) {
    if (!tab) return;
    if (auto* image = tab->GetNode()->GetComponent<engine::Image>())
        image->SetSprite(selected ? ShopPresenter::kSelectedTabSprite
                                  : ShopPresenter::kUnselectedTabSprite);
    if (auto* label = tab->GetNode()->GetComponentInChildren<RichTextController>())
        label->ChangeMaterialAndColor(selected);
}

}  // namespace

std::string ExShopCategoryType::ShopName(ShopCategoryType category) {
    switch (static_cast<int>(category)) {
        case 1:
            return "通常ショップ";
        case 2:
            return "限定ショップ";
        case 3:
            return "段位ショップ";
    }
    return {};
}

// Null for a category outside the three and for an unbound field, so callers test the result. The
// numbers must stay in step with TabOf, or a tab would open another tab's list.
ShopItemListPresenter* ShopPresenter::ListOf(ShopCategoryType category) const {
    switch (static_cast<int>(category)) {
        case 1:
            return defaultShopItemListPresenter.Get();
        case 2:
            return limitedShopItemListPresenter.Get();
        case 3:
            return rankUpShopItemListPresenter.Get();
    }
    return nullptr;
}

engine::Button* ShopPresenter::TabOf(ShopCategoryType category) const {
    switch (static_cast<int>(category)) {
        case 1:
            return defaultButton.Get();
        case 2:
            return limitedButton.Get();
        case 3:
            return rankUpButton.Get();
    }
    return nullptr;
}

engine::Task ShopPresenter::Initialize(ShopCategoryType shopCategoryType) {
    SetFieldsFromSceneNodes();
    if (auto* idol = shopIdolController.Get()) {
        idol->Initialize();
        // Tells ViewDidLoad that the idol is already built, so it is not torn down and made a
        // second time.
        idolStood_ = true;
    }
    selectedShopCategoryType_ = shopCategoryType;
    return {};
}

engine::Task ShopPresenter::ViewDidLoad() {
    SetFieldsFromSceneNodes();
    // Opened without the hook (the default category): the idol stands all the same.
    if (auto* idol = shopIdolController.Get(); idol && !idolStood_) {
        idol->Initialize();
        idolStood_ = true;
    }
    for (ShopCategoryType c :
         {ShopCategoryType::Default, ShopCategoryType::Limited, ShopCategoryType::Rankup}) {
        // All three lists are filled up front, whichever tab is requested; changing tabs later
        // only toggles their nodes.
        if (ShopItemListPresenter* list = ListOf(c)) {
            list->Bind();
            list->Initialize(c);
        }
    }
    // The requested tab shows selected whatever the layout's look; another value selects none.
    if (engine::Button* tab = TabOf(selectedShopCategoryType_)) {
        ChooseTabLook(tab);
        ShowListsOf(selectedShopCategoryType_);
    }
    return RefreshView();
}

// Must follow ViewDidLoad: the cell loops are started from the cells that exist now, and a cell
// made later would get none.
engine::Task ShopPresenter::ViewDidCreate() {
    SubscribeButtonLoop(&ShopPresenter::OnClickDefaultButton);
    SubscribeButtonLoop(&ShopPresenter::OnClickLimitedButton);
    SubscribeButtonLoop(&ShopPresenter::OnClickRankUpButton);
    // The buy loops run on the shop (a hidden tab's cells cannot run tasks); each ends with
    // its cell.
    for (ShopCategoryType c :
         {ShopCategoryType::Default, ShopCategoryType::Limited, ShopCategoryType::Rankup})
        if (ShopItemListPresenter* list = ListOf(c))
            for (const auto& cell : list->Cells())
                if (cell) {
                    StartCoroutine(CellLoop(engine::Ref(this), cell));
                    StartCoroutine(ItemLoop(engine::Ref(this), cell));
                }
    return {};
}

engine::Task ShopPresenter::ViewDidDisplay() {
    // Played on display rather than on load, so the entrance is not spent before the shop can be
    // seen.
    if (auto* idol = shopIdolController.Get()) idol->PlayAnimation();
    PlaySound(SoundNameEnum::CvIdol1022Nshop);
    return {};
}

engine::Task ShopPresenter::RefreshView() {
    if (auto* label = heldPaidCurrencyText.Get())
        label->SetText(UserItemRepository::PaidGemToString());
    if (auto* label = heldFreeCurrencyText.Get())
        label->SetText(UserItemRepository::FreeGemToString());
    // Refreshes only the selected category's list; with a category outside the three there is
    // none, and just the gem counts change.
    if (ShopItemListPresenter* list = ListOf(selectedShopCategoryType_)) list->Refresh();
    return {};
}

// Going from the default tab to the limited one turns the default tab's look off, the limited
// one's on, and remembers the limited tab. Pressing the remembered tab again skips the first step
// and only repeats its selected look.
void ShopPresenter::ChooseTabLook(engine::Button* tab) {
    if (engine::Button* last = lastTab_.Get(); last && last != tab) SetTabLook(last, false);
    // The first choice after a category outside the three changes no look: it has no pair.
    const bool hadPair = lastTab_.Get() != nullptr || TabOf(selectedShopCategoryType_) == tab;
    if (hadPair) SetTabLook(tab, true);
    lastTab_ = engine::Ref<engine::Button>(tab);
}

// A category outside the three would hide every list, which is why ViewDidLoad calls this only
// when the category has a tab.
void ShopPresenter::ShowListsOf(ShopCategoryType category) {
    for (ShopCategoryType c :
         {ShopCategoryType::Default, ShopCategoryType::Limited, ShopCategoryType::Rankup})
        if (ShopItemListPresenter* list = ListOf(c)) list->GetNode()->SetActive(c == category);
}

engine::Task ShopPresenter::Tab(engine::Ref<ShopPresenter> self, ShopCategoryType category) {
    engine::Button* tab = self->TabOf(category);
    co_await self->OnAnimationClickAsCoroutine(tab);
    // The animation wait may outlast the shop, so self is tested again before anything is played
    // or changed.
    if (!self || !IsTapTarget(tab)) co_return;
    PlaySound(SoundNameEnum::SeOk001);
    PlaySound(category == ShopCategoryType::Limited  ? SoundNameEnum::CvIdol1023Lshop
              : category == ShopCategoryType::Rankup ? SoundNameEnum::CvIdol1024Rshop
                                                     : SoundNameEnum::CvIdol1022Nshop);
    // Has to come before the category is stored: ChooseTabLook compares the tab with the old
    // category, and with the new one its first-choice test would hold for every press.
    self->ChooseTabLook(tab);
    self->selectedShopCategoryType_ = category;
    self->ShowListsOf(category);
}

engine::Task ShopPresenter::CellLoop(engine::Ref<ShopPresenter> self,
                                     engine::Ref<ShopItemCellPresenter> cell) {
    for (;;) {
        if (!self || !cell) co_return;
        co_await self->OnAnimationClickAsCoroutine(cell->buyButton.Get());
        if (!self || !cell || !IsTapTarget(cell->buyButton.Get())) co_return;
        // Buy is awaited inside the loop, so another press on this cell is not taken up until the
        // whole purchase, dialogs included, has ended.
        if (cell->Offer()) co_await Buy(cell->Offer());
    }
}

// A tap on the offer's picture (no press look) opens its detail pop.
engine::Task ShopPresenter::ItemLoop(engine::Ref<ShopPresenter> self,
                                     engine::Ref<ShopItemCellPresenter> cell) {
    for (;;) {
        if (!self || !cell || !cell->itemButton) co_return;
        // Waits on the shop, not on the button: a hidden tab's cells cannot run tasks.
        co_await self->OnAnimationClickAsCoroutine(cell->itemButton.Get(), nullptr, nullptr);
        if (!self || !cell || !IsTapTarget(cell->itemButton.Get())) co_return;
        auto offer = cell->Offer();
        // A cell with no offer opens nothing, but its loop goes on waiting for taps.
        if (!offer) continue;
        // The offer is captured by value, so the hook shares ownership and can still use it if the
        // cell is gone by the time the pop-up loads.
        auto& manager = Vornex::LevelManager::OnViewDidLoad([offer](Vornex::LevelData& level) {
            auto* pop = level.FindPresenter<ShopItemDetailPresenter>();
            return pop ? pop->Initialize(offer) : engine::Task();
        });
        Vornex::LevelManagerExtentions::WithPushSubLevel(
            manager, LevelConfigFor(LevelState::ShopItemDetailPopup), false);
    }
}

// Takes the offer by value to keep it alive through the dialogs and the server call, even if its
// cell is destroyed meanwhile. The steps run from limit, sale period and gems to the question and
// the call, and each one that fails ends the purchase before a request is sent.
engine::Task ShopPresenter::Buy(std::shared_ptr<MasterItemShopEntity> offer) {
    if (offer->IsLimitReached()) {
        co_await DialogWait::ShowOk("数量制限アイテム",
                                    "購入数量制限アイテムの\n購入上限に達しました");
        co_return;
    }
    // Tested at the press: an offer whose period ended while the shop was open stays listed.
    if (!offer->IsWithinSaleDates()) {
        co_await DialogWait::ShowOk("販売期間終了", "アイテムの販売期間が過ぎました");
        co_return;
    }
    if (!ItemShopGemCheck::EnoughGems(*offer)) co_return;
    // Shared with the dialog, which reports the answer through it. It starts as false, so a dialog
    // that ends without a yes buys nothing.
    auto yes = std::make_shared<bool>(false);
    co_await DialogWait::ShowYesNo("購入確認",
                                   ShopItemCellPresenter::PurchaseConfirmMessage(*offer), yes);
    if (!*yes) co_return;
    // Set only by the success callback. A call that ends without success leaves it false, and
    // neither the completion message nor the refresh follows.
    auto bought = std::make_shared<bool>(false);
    auto onSuccess = [bought](std::shared_ptr<ApiCallWait>) -> engine::Task {
        *bought = true;
        return {};
    };
    auto client = std::make_shared<BuyItemHttpClient>(offer->Id());
    co_await client->CallRetryAPI(onSuccess);
    if (!*bought) co_return;
    co_await DialogWait::ShowOk(
        "購入完了", offer->Name().value_or("") + "を購入しました\nプレゼントボックスへ送られます");
    // The second voice line plays only when the draw is 0; every other result gives the first.
    PlaySound(Vornex::ExRandom::Range(10) == 0 ? SoundNameEnum::CvIdol1026Buy2
                                               : SoundNameEnum::CvIdol1025Buy1);
    // Comes last, after the completion dialog, so the purchase flow has nothing left to do on a
    // shop that the refresh may change.
    co_await Vornex::LevelManager::RefreshForeFrontMainLevel();
}

}  // namespace Tarvik
