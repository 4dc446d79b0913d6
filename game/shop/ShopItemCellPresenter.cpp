/*
 * Fills one shop cell from its offer and builds the texts for the price, the purchases left and
 * the purchase question. Initialize stores the offer and writes the widgets, skipping those that
 * are not bound. Refresh later reads the same stored offer to decide whether the cell goes away.
 * The text builders are static and work from an offer alone, which lets ShopPresenter ask the
 * purchase question without a cell.
 */
#include "game/shop/ShopItemCellPresenter.h"

#include "game/data/user/UserItemRepository.h"

namespace Tarvik {

// Needs a non-null offer, as it is dereferenced at once.
void ShopItemCellPresenter::Initialize(std::shared_ptr<MasterItemShopEntity> offer) {
    masterItemShopEntity_ = std::move(offer);
    // Read through the member, because the parameter is empty after the move.
    const MasterItemShopEntity& o = *masterItemShopEntity_;
    if (auto* image = itemImage.Get())
        image->SetSprite("Icon/" + o.IconFileName().value_or("missing"));
    if (auto* label = itemNameText.Get()) label->SetText(o.Name().value_or(""));
    if (auto* label = itemPriceText.Get()) label->SetText(PriceText(o));
    // A limit count below 1 means the offer has no purchase limit, so the badge stays off and its
    // label is not written.
    if (auto* badge = itemLimitQty.Get()) badge->SetActive(o.PurchaseQuantityLimitCount() >= 1);
    if (o.PurchaseQuantityLimitCount() >= 1)
        if (auto* label = itemLimitQtyText.Get()) label->SetText(LimitText(o));
    if (auto* label = itemTimeLeftText.Get()) label->SetText("");
}

void ShopItemCellPresenter::Refresh() {
    // Only ever hides: a cell hidden here is not switched on again by a later Refresh.
    if (masterItemShopEntity_ && masterItemShopEntity_->IsLimitReached())
        GetNode()->SetActive(false);
}

std::string ShopItemCellPresenter::PriceText(const MasterItemShopEntity& offer) {
    const std::string price = std::to_string(offer.Price());
    return offer.IsPaid() ? "(有償) " + price : price;
}

std::string ShopItemCellPresenter::LimitText(const MasterItemShopEntity& offer) {
    return "<size=15>あと</size>" + std::to_string(offer.RemainingLimit()) + "回";
}

// The gem totals are read when the message is built, so call it right before the dialog. An offer
// with no limit leaves out the line of purchases left.
std::string ShopItemCellPresenter::PurchaseConfirmMessage(const MasterItemShopEntity& offer) {
    std::string text = offer.Name().value_or("") + "\n幻金石 " + std::to_string(offer.Price()) +
                       "個\n購入しますか？\n";
    if (offer.PurchaseQuantityLimitCount() > 0)
        text += "残り購入回数：" + std::to_string(offer.RemainingLimit()) + "\n";
    text += "\n";
    text += offer.IsPaid() ? "有償幻金石だけ消費されます\n"
                           : "幻金石は無償分から優先的に消費されます\n";
    text += "所持幻金石：" + std::to_string(UserItemRepository::TotalGem()) + "個\n";
    text += "（有償：" + std::to_string(UserItemRepository::PaidGemQuantity()) + "個\u3000無償：" +
            std::to_string(UserItemRepository::FreeGemQuantity()) + "個）\n";
    return text;
}

}  // namespace Tarvik
