// One tab's list of the item shop: the offers of a category on sale and not sold out, built
// once per visit.
#pragma once

#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "framework/component/ComponentBase.h"
#include "framework/component/FieldBinding.h"
#include "game/shell/core/enums/ShopCategoryType.h"
#include "game/shop/ShopItemCellPresenter.h"

namespace Tarvik {

class ShopItemListPresenter : public Vornex::ComponentBase {
    ENGINE_COMPONENT(ShopItemListPresenter)
public:
    // The cell template, kept hidden itself.
    engine::Ref<ShopItemCellPresenter> shopItemCellPresenter;
    // The scroll view's content the cells are made under.
    engine::Ref<engine::Node> content;

    void Bind() { SetFieldsFromSceneNodes(); }
    void Initialize(ShopCategoryType category);
    void Refresh();
    ShopCategoryType Category() const { return shopCategoryType_; }
    const std::vector<engine::Ref<ShopItemCellPresenter>>& Cells() const { return presenterList_; }

    void RemapReferences(const engine::CloneMap& map) override {
        map.Remap(shopItemCellPresenter);
        map.Remap(content);
    }

    VORNEX_BIND_FIELDS(ShopItemListPresenter, shopItemCellPresenter, content)

private:
    ShopCategoryType shopCategoryType_ = ShopCategoryType::Default;
    std::vector<engine::Ref<ShopItemCellPresenter>> presenterList_;
};

}  // namespace Tarvik
