// A cell of the gem shop list: price, name, gem count, time left and purchases left of a pack.
#pragma once

#include <optional>

#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/component/ComponentBase.h"
#include "framework/component/FieldBinding.h"
#include "game/shop/GemShopData.h"

namespace Tarvik {

class GemProductCellView : public Vornex::ComponentBase {
    ENGINE_COMPONENT(GemProductCellView)
public:
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Text> currencyPriceText;
    engine::Ref<engine::Text> currencyTitleText;
    engine::Ref<engine::Text> totalCurrencyText;
    engine::Ref<engine::Node> limitTime;
    engine::Ref<engine::Text> limitTimeText;
    engine::Ref<engine::Node> buyableCount;
    engine::Ref<engine::Text> buyableCountText;

    // Binds the fields from the cell's nodes (the template, before it is copied).
    void Bind() { SetFieldsFromSceneNodes(); }
    void SetData(GemShopData data);
    void RefreshCellView();
    const std::optional<GemShopData>& GemShopInfo() const { return gemShopInfo_; }

    void RemapReferences(const engine::CloneMap& map) override {
        map.Remap(button);
        map.Remap(currencyPriceText);
        map.Remap(currencyTitleText);
        map.Remap(totalCurrencyText);
        map.Remap(limitTime);
        map.Remap(limitTimeText);
        map.Remap(buyableCount);
        map.Remap(buyableCountText);
    }

    VORNEX_BIND_FIELDS(GemProductCellView, button, currencyPriceText, currencyTitleText,
                       totalCurrencyText, limitTime, limitTimeText, buyableCount, buyableCountText)

private:
    std::optional<GemShopData> gemShopInfo_;
};

}  // namespace Tarvik
