// A cell of the item shop: an offer's icon, name, price, purchases left and its buy button.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/component/ComponentBase.h"
#include "framework/component/FieldBinding.h"
#include "game/data/master/MasterItemShopEntity.h"

namespace Tarvik {

class ShopItemCellPresenter : public Vornex::ComponentBase {
    ENGINE_COMPONENT(ShopItemCellPresenter)
public:
    engine::Ref<engine::Image> itemImage;
    engine::Ref<engine::Text> itemNameText;
    engine::Ref<engine::Text> itemPriceText;
    engine::Ref<engine::Node> itemLimitQty;
    engine::Ref<engine::Text> itemLimitQtyText;
    engine::Ref<engine::Button> buyButton;
    engine::Ref<engine::Text> itemTimeLeftText;
    // Opens the offer's detail pop.
    engine::Ref<engine::Button> itemButton;

    void Bind() { SetFieldsFromSceneNodes(); }
    void Initialize(std::shared_ptr<MasterItemShopEntity> offer);
    // Hides the cell once its offer reached its purchase limit.
    void Refresh();
    const std::shared_ptr<MasterItemShopEntity>& Offer() const { return masterItemShopEntity_; }

    // The price as the cell shows it: "(有償) " in front for paid-only offers.
    static std::string PriceText(const MasterItemShopEntity& offer);
    // "<size=15>あと</size>N回" with the purchases left.
    static std::string LimitText(const MasterItemShopEntity& offer);
    static std::string PurchaseConfirmMessage(const MasterItemShopEntity& offer);

    void RemapReferences(const engine::CloneMap& map) override {
        map.Remap(itemImage);
        map.Remap(itemNameText);
        map.Remap(itemPriceText);
        map.Remap(itemLimitQty);
        map.Remap(itemLimitQtyText);
        map.Remap(buyButton);
        map.Remap(itemTimeLeftText);
        map.Remap(itemButton);
    }

    VORNEX_BIND_FIELDS(ShopItemCellPresenter, itemImage, itemNameText, itemPriceText, itemLimitQty,
                       itemLimitQtyText, buyButton, itemTimeLeftText, itemButton)

private:
    std::shared_ptr<MasterItemShopEntity> masterItemShopEntity_;
};

}  // namespace Tarvik
