// The storage filter pop-up: nine switches (one per class of stored rows), all on, all off,
// and a close that applies the switches to the storage grid. The switch list is the storage
// screen's, so the choice lives as long as that screen.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/task/Task.h"
#include "engine/ui/Button.h"
#include "framework/screens/PresenterFields.h"
#include "game/shell/ui/presenter/TarvikPresenter.h"
#include "game/unit/growth/StorageGridCellData.h"

namespace Tarvik {

class StorageFilterPresenter : public TarvikPresenter {
    ENGINE_COMPONENT(StorageFilterPresenter)
public:
    class FilterButtonInfo {
    public:
        FilterButtonInfo(engine::Button* button, StorageFilterSearchType type, bool enable)
            : Button(button), Type(type), Enable(enable) {}
        void ReverseEnable() { Enable = !Enable; }
        void UpdateButtonSprite() const;

        engine::Ref<engine::Button> Button;
        StorageFilterSearchType Type;
        bool Enable;
    };
    using FilterList = std::vector<std::shared_ptr<FilterButtonInfo>>;
    using OnChanged = std::function<engine::Task(std::shared_ptr<FilterList>)>;

    engine::Ref<engine::Button> allButton;
    engine::Ref<engine::Button> notAllButton;
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::Button> weaponButton;
    engine::Ref<engine::Button> familiarButton;
    engine::Ref<engine::Button> exRareButton;
    engine::Ref<engine::Button> rareButton;
    engine::Ref<engine::Button> superRareButton;
    engine::Ref<engine::Button> ultraRareButton;
    engine::Ref<engine::Button> newButton;
    engine::Ref<engine::Button> addButton;
    engine::Ref<engine::Button> limitButton;

    // Fills an empty list with all nine switches on; else repaints the switches it holds.
    engine::Task Initialize(std::shared_ptr<FilterList> filterButtonInfoList, OnChanged onChanged);
    engine::Button* GetButtonByFilterType(StorageFilterSearchType type) const;
    const std::shared_ptr<FilterList>& Switches() const { return filterButtonInfoList_; }

    engine::Task OnClickAllButton();
    engine::Task OnClickNotAllButton();
    engine::Task OnClickCloseButton();
    engine::Task OnClickWeaponButton();
    engine::Task OnClickFamiliarButton();
    engine::Task OnClickExRareButton();
    engine::Task OnClickRareButton();
    engine::Task OnClickSuperRareButton();
    engine::Task OnClickUltraRareButton();
    engine::Task OnClickNewButton();
    engine::Task OnClickAddButton();
    engine::Task OnClickLimitButton();

    VORNEX_PRESENTER_FIELDS(StorageFilterPresenter, allButton, notAllButton, closeButton,
                            weaponButton, familiarButton, exRareButton, rareButton, superRareButton,
                            ultraRareButton, newButton, addButton, limitButton)

private:
    using Self = engine::Ref<StorageFilterPresenter>;
    static engine::Task All(Self self, engine::Button* button, bool enable);
    static engine::Task Switch(Self self, engine::Button* button);
    static engine::Task Close(Self self);

    std::shared_ptr<FilterList> filterButtonInfoList_ = std::make_shared<FilterList>();
    OnChanged onChanged_;
    bool closing_ = false;
};

}  // namespace Tarvik
