/*
 * Fills one gem shop cell from a pack: SetData stores the pack and RefreshCellView writes its
 * texts into the bound nodes.
 */
#include "game/shop/GemProductCellView.h"

#include <string>

namespace Tarvik {

namespace {

// A label that resolves to nothing is skipped, so a cell lacking it still fills the rest.
void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (auto* l = label.Get()) l->SetText(text);
}

void Show(const engine::Ref<engine::Node>& node, bool shown) {
    if (auto* n = node.Get()) n->SetActive(shown);
}

}  // namespace

void GemProductCellView::SetData(GemShopData data) {
    gemShopInfo_ = std::move(data);
    RefreshCellView();
}

void GemProductCellView::RefreshCellView() {
    GetNode()->SetActive(true);
    // Both optional blocks start hidden, so a pack without a time or count limit clears what an
    // earlier pack showed.
    Show(limitTime, false);
    Show(buyableCount, false);
    if (!gemShopInfo_) return;
    const GemShopData& info = *gemShopInfo_;
    SetText(currencyPriceText, info.PriceToString());
    SetText(currencyTitleText, info.ProductName());
    SetText(totalCurrencyText, std::to_string(info.TotalGemQuantity()));
    if (info.IsDisplayTime()) {
        Show(limitTime, true);
        SetText(limitTimeText, info.GetBuyableLeftTimeToString());
    }
    if (info.BuyableCountLimitEnabled()) {
        Show(buyableCount, true);
        SetText(buyableCountText, info.BuyableCountToString());
    }
}

}  // namespace Tarvik
