// "Shop": the item shop, one tab per category, each offer bought with gems and sent to the
// present box.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/screens/PresenterFields.h"
#include "game/shell/core/enums/ShopCategoryType.h"
#include "game/shell/ui/presenter/TarvikPresenter.h"
#include "game/shop/ShopIdolController.h"
#include "game/shop/ShopItemListPresenter.h"

namespace Tarvik {

// The shop's names of its categories; empty for any other value.
struct ExShopCategoryType {
    static std::string ShopName(ShopCategoryType category);
};

// The shop's screen. The category may be set by Initialize before loading; otherwise it stays
// Default. The scene fields are references that may be unbound, so the code tests them before use.
class ShopPresenter : public TarvikPresenter {
    ENGINE_COMPONENT(ShopPresenter)
public:
    static constexpr const char* kSelectedTabSprite = "Kit/tab_on";
    static constexpr const char* kUnselectedTabSprite = "Kit/tab_off";

    ShopPresenter() = default;
    // Lists the members by hand in order to leave out lastTab_ and idolStood_: a copy has chosen
    // no tab and still has to build its own idol. A new scene field must be added here, in
    // RemapReferences and in the field binding below, or clones will miss it.
    ShopPresenter(const ShopPresenter& other)
        : TarvikPresenter(other),
          defaultButton(other.defaultButton),
          limitedButton(other.limitedButton),
          rankUpButton(other.rankUpButton),
          defaultShopItemListPresenter(other.defaultShopItemListPresenter),
          limitedShopItemListPresenter(other.limitedShopItemListPresenter),
          rankUpShopItemListPresenter(other.rankUpShopItemListPresenter),
          heldPaidCurrencyText(other.heldPaidCurrencyText),
          heldFreeCurrencyText(other.heldFreeCurrencyText),
          shopIdolController(other.shopIdolController),
          selectedShopCategoryType_(other.selectedShopCategoryType_) {}
    // Points the copied references at the clone's own nodes; without it a cloned shop would drive
    // the original's widgets. lastTab_ needs no entry because a copy starts with it empty.
    void RemapReferences(const engine::CloneMap& map) override {
        map.Remap(defaultButton);
        map.Remap(limitedButton);
        map.Remap(rankUpButton);
        map.Remap(defaultShopItemListPresenter);
        map.Remap(limitedShopItemListPresenter);
        map.Remap(rankUpShopItemListPresenter);
        map.Remap(heldPaidCurrencyText);
        map.Remap(heldFreeCurrencyText);
        map.Remap(shopIdolController);
    }

    engine::Ref<engine::Button> defaultButton;
    engine::Ref<engine::Button> limitedButton;
    engine::Ref<engine::Button> rankUpButton;
    engine::Ref<ShopItemListPresenter> defaultShopItemListPresenter;
    engine::Ref<ShopItemListPresenter> limitedShopItemListPresenter;
    engine::Ref<ShopItemListPresenter> rankUpShopItemListPresenter;
    engine::Ref<engine::Text> heldPaidCurrencyText;
    engine::Ref<engine::Text> heldFreeCurrencyText;
    engine::Ref<ShopIdolController> shopIdolController;

    // Run from the push's view-did-load hook; any value is kept as it is.
    engine::Task Initialize(ShopCategoryType shopCategoryType);
    // The category last requested or chosen by a tab press, which may lie outside the three.
    ShopCategoryType Category() const { return selectedShopCategoryType_; }

    engine::Task ViewDidLoad() override;
    engine::Task ViewDidCreate() override;
    engine::Task RefreshView() override;
    engine::Task ViewDidDisplay() override;

    // Both lookups return null for a category outside the three.
    ShopItemListPresenter* ListOf(ShopCategoryType category) const;
    engine::Button* TabOf(ShopCategoryType category) const;
    // The tab that shows as selected; null before the first choice of a category outside the
    // three.
    engine::Button* SelectedTab() const { return lastTab_.Get(); }

    // The three handlers differ only in the category. Each passes a Ref instead of this, so that
    // Tab can tell after its wait whether the shop still exists.
    engine::Task OnClickDefaultButton() {
        return Tab(engine::Ref(this), ShopCategoryType::Default);
    }
    engine::Task OnClickLimitedButton() {
        return Tab(engine::Ref(this), ShopCategoryType::Limited);
    }
    engine::Task OnClickRankUpButton() { return Tab(engine::Ref(this), ShopCategoryType::Rankup); }

    VORNEX_PRESENTER_FIELDS(ShopPresenter, defaultButton, limitedButton, rankUpButton,
                            defaultShopItemListPresenter, limitedShopItemListPresenter,
                            rankUpShopItemListPresenter, heldPaidCurrencyText, heldFreeCurrencyText,
                            shopIdolController)

private:
    static engine::Task Tab(engine::Ref<ShopPresenter> self, ShopCategoryType category);
    // Both loops take the shop and the cell as Refs by value: they live in the coroutine's frame
    // and are tested again after each wait, since either object may go first.
    static engine::Task CellLoop(engine::Ref<ShopPresenter> self,
                                 engine::Ref<ShopItemCellPresenter> cell);
    static engine::Task ItemLoop(engine::Ref<ShopPresenter> self,
                                 engine::Ref<ShopItemCellPresenter> cell);
    // Needs a non-null offer; CellLoop tests for one before calling. It uses no member of the
    // shop, so it can finish even if the shop goes away during a dialog.
    static engine::Task Buy(std::shared_ptr<MasterItemShopEntity> offer);
    // The pair rule of the tab looks: the last chosen tab goes unselected, this one selected.
    void ChooseTabLook(engine::Button* tab);
    // Shows the list of this category and hides the other two, without changing the stored
    // category.
    void ShowListsOf(ShopCategoryType category);

    ShopCategoryType selectedShopCategoryType_ = ShopCategoryType::Default;
    // Empty until ChooseTabLook first runs, and that emptiness is how it recognises a first
    // choice.
    engine::Ref<engine::Button> lastTab_;
    // Set by whichever of Initialize and ViewDidLoad builds the idol first, so that loading does
    // not build it twice.
    bool idolStood_ = false;
};

}  // namespace Tarvik
