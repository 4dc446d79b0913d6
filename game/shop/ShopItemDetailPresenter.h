// "ShopItemDetailPopup": an item shop offer's name and description over the shop.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/screens/PresenterFields.h"
#include "game/data/master/MasterItemShopEntity.h"
#include "game/shell/ui/presenter/TarvikPresenter.h"

namespace Tarvik {

class ShopItemDetailPresenter : public TarvikPresenter {
    ENGINE_COMPONENT(ShopItemDetailPresenter)
public:
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Text> detailsText;
    engine::Ref<engine::Button> button;

    // Run from the push's view-did-load hook.
    engine::Task Initialize(std::shared_ptr<MasterItemShopEntity> offer);
    engine::Task ViewDidLoad() override;
    engine::Task ViewDidCreate() override;
    engine::Task OnClickButton();

    const std::shared_ptr<MasterItemShopEntity>& Offer() const { return masterItemShopEntity; }
    // The name on one line: each line break of the offer's name becomes two spaces.
    static std::string NameOnOneLine(const std::string& name);

    VORNEX_PRESENTER_FIELDS(ShopItemDetailPresenter, nameText, detailsText, button)

private:
    static engine::Task Close(engine::Ref<ShopItemDetailPresenter> self);

    std::shared_ptr<MasterItemShopEntity> masterItemShopEntity;
};

}  // namespace Tarvik
