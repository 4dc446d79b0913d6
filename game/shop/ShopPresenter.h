// The shop screen; a least version that knows its category until the shop's own work.
#pragma once

#include "game/shell/enums/ShopCategoryType.h"
#include "game/shell/presenter/TarvikPresenter.h"

namespace Tarvik {

class ShopPresenter : public TarvikPresenter {
    ENGINE_COMPONENT(ShopPresenter)
public:
    // Run from the push's view-did-load hook.
    engine::Task Initialize(ShopCategoryType shopCategoryType) {
        category_ = shopCategoryType;
        return {};
    }
    ShopCategoryType Category() const { return category_; }

private:
    ShopCategoryType category_ = ShopCategoryType::Default;
};

}  // namespace Tarvik
