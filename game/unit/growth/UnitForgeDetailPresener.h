// The pop-up of one forge material: the item's icon, name and description, and a close button.
#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/task/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/screens/PresenterFields.h"
#include "game/data/master/MasterForgeMaterialEntity.h"
#include "game/shell/ui/presenter/TarvikPresenter.h"

namespace Tarvik {

class UnitForgeDetailPresener : public TarvikPresenter {
    ENGINE_COMPONENT(UnitForgeDetailPresener)
public:
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::Image> itemImage;
    engine::Ref<engine::Text> itemNameText;
    engine::Ref<engine::Text> itemDescriptionText;

    // The load hook; without a row the pop-up keeps its layout content.
    engine::Task Initialize(std::shared_ptr<const MasterForgeMaterialEntity> material);
    engine::Task OnClickCloseButton();

    VORNEX_PRESENTER_FIELDS(UnitForgeDetailPresener, closeButton, itemImage, itemNameText,
                            itemDescriptionText)

private:
    static engine::Task Close(engine::Ref<UnitForgeDetailPresener> self);
    bool closing_ = false;
};

}  // namespace Tarvik
