// "CommonGem": the gem shop pop-up: the packs on sale with the held gems, each cell a
// tap-to-buy, and the trade-law page.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/screens/PresenterFields.h"
#include "game/data/master/MasterGemShopEntity.h"
#include "game/shell/ui/presenter/TarvikPresenter.h"
#include "game/shop/GemProductCellView.h"

namespace Tarvik {

// Holds the scene references and list state of the gem shop popup. ViewDidLoad binds the fields
// and calls RefreshView, which fills masterGemShopList_ and cells_; ViewDidCreate subscribes the
// buttons and arms the cells. The cells, their armed marks and the row list are rebuilt together
// on each refresh, so a reference taken from the accessors shows the new contents afterwards.
class CommonGemPresenter : public TarvikPresenter {
    ENGINE_COMPONENT(CommonGemPresenter)
public:
    CommonGemPresenter() = default;
    // Copies the scene references only. The bound flag, cells and armed marks start empty, so a
    // clone binds its own fields and builds its own list.
    CommonGemPresenter(const CommonGemPresenter& other)
        : TarvikPresenter(other),
          closeButton(other.closeButton),
          lawButton(other.lawButton),
          totalFreeCurrencyText(other.totalFreeCurrencyText),
          totalPaidCurrencyText(other.totalPaidCurrencyText),
          gemListScroller(other.gemListScroller),
          gemProductCellView(other.gemProductCellView),
          emptyText(other.emptyText) {}
    // Must cover the same references as the copy constructor; one left out would still point at
    // the source's node.
    void RemapReferences(const engine::CloneMap& map) override {
        map.Remap(closeButton);
        map.Remap(lawButton);
        map.Remap(totalFreeCurrencyText);
        map.Remap(totalPaidCurrencyText);
        map.Remap(gemListScroller);
        map.Remap(gemProductCellView);
        map.Remap(emptyText);
    }

    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::Button> lawButton;
    engine::Ref<engine::Text> totalFreeCurrencyText;
    engine::Ref<engine::Text> totalPaidCurrencyText;
    // The list's content node; the cells are made under it.
    engine::Ref<engine::Node> gemListScroller;
    // The cell template, kept hidden itself.
    engine::Ref<GemProductCellView> gemProductCellView;
    // Shown while no pack can be bought.
    engine::Ref<engine::Node> emptyText;

    engine::Task ViewDidLoad() override;
    engine::Task ViewDidCreate() override;
    engine::Task RefreshView() override;

    // May hold more rows than Cells() has entries, since a row without a matching store product
    // gets no cell.
    const std::vector<std::shared_ptr<MasterGemShopEntity>>& MasterGemShopList() const {
        return masterGemShopList_;
    }
    const std::vector<engine::Ref<GemProductCellView>>& Cells() const { return cells_; }
    engine::Task OnClickCloseButton();
    engine::Task OnClickLawButton();

    VORNEX_PRESENTER_FIELDS(CommonGemPresenter, closeButton, lawButton, totalFreeCurrencyText,
                            totalPaidCurrencyText, gemListScroller, gemProductCellView, emptyText)

private:
    static engine::Task Close(engine::Ref<CommonGemPresenter> self);
    static engine::Task Law(engine::Ref<CommonGemPresenter> self);
    static engine::Task CellLoop(engine::Ref<CommonGemPresenter> self,
                                 engine::Ref<GemProductCellView> cell);

    void ArmCells();

    bool bound_ = false;
    // Addresses used only for comparison and never dereferenced.
    std::set<const GemProductCellView*> armed_;
    std::vector<std::shared_ptr<MasterGemShopEntity>> masterGemShopList_;
    std::vector<engine::Ref<GemProductCellView>> cells_;
};

}  // namespace Tarvik
