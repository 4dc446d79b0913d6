/*
 * Builds a category's cells by cloning a hidden template once per offer that can be bought, and
 * passes later refreshes on to them. Bind must come before Initialize, which needs both the
 * template and the content node.
 */
#include "game/shop/ShopItemListPresenter.h"

#include "game/data/master/MasterItemShopRepository.h"

namespace Tarvik {

void ShopItemListPresenter::Initialize(ShopCategoryType category) {
    shopCategoryType_ = category;
    auto offers = category == ShopCategoryType::Rankup
                      ? MasterItemShopRepository::FindAllByRank()
                      : MasterItemShopRepository::FindAllByCategoryId(category);
    ShopItemCellPresenter* cellTemplate = shopItemCellPresenter.Get();
    if (cellTemplate) {
        // Bound before cloning, so each clone starts with references that can be remapped to its
        // own nodes.
        cellTemplate->Bind();
        cellTemplate->GetNode()->SetActive(false);
    }
    if (!offers || !cellTemplate || !content) return;
    for (const auto& offer : *offers) {
        // Tested only while building; an offer that expires afterwards keeps its cell, and
        // ShopPresenter::Buy checks the dates again.
        if (!offer->IsWithinSaleDates() || offer->IsLimitReached()) continue;
        ShopItemCellPresenter* cell = engine::Instantiate(cellTemplate, content.Get());
        cell->GetNode()->SetActive(true);
        cell->Initialize(offer);
        presenterList_.emplace_back(cell);
    }
}

void ShopItemListPresenter::Refresh() {
    for (auto& cell : presenterList_)
        if (cell) cell->Refresh();
}

}  // namespace Tarvik
