/*
 * Builds the gem shop list and sells from it. RefreshView filters and sorts the master rows,
 * matches each to a store product and makes one cell per match; ArmCells then starts one tap loop
 * per cell, and each loop hands its product to GemPurchase. Loading can come before the view is
 * active, so arming is tried both after a refresh and in ViewDidCreate, with armed_ keeping a cell
 * from getting two loops.
 */
#include "game/shop/CommonGemPresenter.h"

#include <algorithm>

#include "framework/ext/ExApplication.h"
#include "framework/purchase/Purchaser.h"
#include "framework/screens/LevelManager.h"
#include "game/data/master/MasterGemShopRepository.h"
#include "game/data/user/UserItemRepository.h"
#include "game/shell/core/constants/GameConstants.h"
#include "game/shop/GemPurchase.h"
#include "game/sound/SoundManager.h"
#include "game/sound/SoundNameEnum.h"

namespace Tarvik {

namespace {

void PlaySound(SoundNameEnum sound) {
    SoundManager::Play(SoundNameEnumExtensions::ClipName(sound));
}

}  // namespace

engine::Task CommonGemPresenter::ViewDidLoad() {
    if (!bound_) {
        bound_ = true;
        SetFieldsFromSceneNodes();
        // The template is bound before it is hidden, and only once; the list cells are later
        // cloned from it.
        if (auto* cell = gemProductCellView.Get()) {
            cell->Bind();
            cell->GetNode()->SetActive(false);
        }
    }
    return RefreshView();
}

engine::Task CommonGemPresenter::ViewDidCreate() {
    SubscribeButtonLoop(&CommonGemPresenter::OnClickCloseButton);
    SubscribeButtonLoop(&CommonGemPresenter::OnClickLawButton);
    ArmCells();
    return {};
}

// A cell's tap loop runs on the cell, so it ends with it; it starts once the view stands.
void CommonGemPresenter::ArmCells() {
    // While the node is inactive nothing is marked as armed, so the later call from ViewDidCreate
    // still picks up the cells.
    if (!GetNode()->ActiveInHierarchy()) return;
    for (auto& cell : cells_)
        if (cell && !armed_.contains(cell.Get())) {
            armed_.insert(cell.Get());
            cell->StartCoroutine(CellLoop(engine::Ref<CommonGemPresenter>(this), cell));
        }
}

engine::Task CommonGemPresenter::RefreshView() {
    masterGemShopList_.clear();
    auto onSale = MasterGemShopRepository::CurrentGemShopList();
    std::vector<std::shared_ptr<MasterGemShopEntity>> rows;
    if (onSale) rows.assign(onSale->begin(), onSale->end());
    // Higher priority comes first, and rows of equal priority keep the order they came in. The
    // sort works on the copy in rows, not on the repository's list.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto& a, const auto& b) { return a->Priority() > b->Priority(); });
    for (const auto& row : rows) {
        // A limit of 0 or less means no limit. With a limit of 3, a player who bought 2 still sees
        // the row and one who bought 3 does not; a player with no purchase record passes.
        if (row->PurchaseQuantityLimitCount() > 0)
            if (auto bought = UserGemShopRepository::FindByGemShopId(row->Id());
                bought && bought->PurchaseQuantity() >= row->PurchaseQuantityLimitCount())
                continue;
        masterGemShopList_.push_back(row);
    }
    if (auto* label = totalFreeCurrencyText.Get())
        label->SetText(UserItemRepository::FreeGemToString());
    if (auto* label = totalPaidCurrencyText.Get())
        label->SetText(UserItemRepository::PaidGemToString());

    // The list again: one cell per row the store sells; none while the store has no catalogue.
    for (auto& cell : cells_)
        if (cell) engine::Destroy(cell->GetNode());
    cells_.clear();
    // Cleared together with cells_, since a new cell may get the address of a destroyed one and
    // would then be taken for armed.
    armed_.clear();
    GemProductCellView* cellTemplate = gemProductCellView.Get();
    engine::Node* content = gemListScroller.Get();
    const auto products = Vornex::Purchase::Purchaser::Instance().GetProductList();
    // Shown before the early return below, so a missing template, a missing content node or an
    // empty catalogue leaves the empty text up. The last lines hide it again once a cell exists.
    if (auto* empty = emptyText.Get()) empty->SetActive(true);
    if (!cellTemplate || !content || products.empty()) return {};
    for (const auto& row : masterGemShopList_) {
        // A row without a product id matches nothing and gets no cell, though it stays in
        // masterGemShopList_.
        auto product = std::find_if(products.begin(), products.end(), [&](const auto& p) {
            return row->ProductId() && p.definitionId == *row->ProductId();
        });
        if (product == products.end()) continue;  // a row the store does not sell
        GemProductCellView* cell = engine::Instantiate(cellTemplate, content);
        cell->SetData(GemShopData(*product));
        cells_.emplace_back(cell);
    }
    ArmCells();
    if (auto* empty = emptyText.Get()) empty->SetActive(cells_.empty());
    return {};
}

engine::Task CommonGemPresenter::CellLoop(engine::Ref<CommonGemPresenter> self,
                                          engine::Ref<GemProductCellView> cell) {
    for (;;) {
        // Tested again on every round, because a refresh during the purchase may have destroyed
        // this cell.
        if (!self || !cell) co_return;
        co_await self->OnAnimationClickAsCoroutine(cell->button.Get());
        if (!self || !cell || !IsTapTarget(cell->button.Get())) co_return;
        if (!cell->GemShopInfo()) continue;
        // The loop waits for the whole purchase, so the same cell takes no new tap until it has
        // ended.
        co_await GemPurchase::Run(std::make_shared<GemPurchase>(*cell->GemShopInfo()));
    }
}

engine::Task CommonGemPresenter::OnClickCloseButton() {
    return Close(engine::Ref<CommonGemPresenter>(this));
}

engine::Task CommonGemPresenter::Close(engine::Ref<CommonGemPresenter> self) {
    co_await self->OnAnimationClickAsCoroutine(self->closeButton.Get());
    if (!self || !IsTapTarget(self->closeButton.Get())) co_return;
    PlaySound(SoundNameEnum::SeClose001);
    co_await Vornex::LevelManager::PopSubLevelAsCoroutine();
}

engine::Task CommonGemPresenter::OnClickLawButton() {
    return Law(engine::Ref<CommonGemPresenter>(this));
}

engine::Task CommonGemPresenter::Law(engine::Ref<CommonGemPresenter> self) {
    co_await self->OnAnimationClickAsCoroutine(self->lawButton.Get());
    if (!self || !IsTapTarget(self->lawButton.Get())) co_return;
    PlaySound(SoundNameEnum::SeOpen001);
    // Input is off for the 0.75 seconds before the page opens, so no other button reacts
    // meanwhile. It must be switched on again even if the popup has closed, which is why self is
    // not tested after the wait.
    Vornex::LevelManager::SetActiveEventSystem(false);
    co_await engine::WaitForSeconds(0.75);
    Vornex::LevelManager::SetActiveEventSystem(true);
    Vornex::ExApplication::OpenURL(GameConstants::Link::Trade());
}

}  // namespace Tarvik
