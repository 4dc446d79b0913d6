// The pop shown each time the café idols gain a level: the level reached, the item it grants,
// and a close button that hands control back to the caller's close step.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/task/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/screens/PresenterFields.h"
#include "game/shell/ui/presenter/TarvikPresenter.h"

namespace Tarvik {

class CafeSalesLevelupPopupPresenter : public TarvikPresenter {
    ENGINE_COMPONENT(CafeSalesLevelupPopupPresenter)
public:
    using CloseStep = std::function<engine::Task()>;

    engine::Ref<engine::Text> message;
    engine::Ref<engine::Node> itemRootObject;
    engine::Ref<engine::Image> itemIcon;
    engine::Ref<engine::Text> itemQuantity;
    engine::Ref<engine::Button> buttonClose;

    // Run from the push's load hook. A level without its row shows only the level sentence;
    // without a close step the close button pops the pop itself.
    engine::Task Initialize(std::int32_t salesLevel, CloseStep onClickCloseButton);
    engine::Task OnClickCloseButton();

    // "アイドルのレベルが{0}になった", with the granted item as the row names it.
    static std::string MessageFor(std::int32_t salesLevel);

    VORNEX_PRESENTER_FIELDS(CafeSalesLevelupPopupPresenter, message, itemRootObject, itemIcon,
                            itemQuantity, buttonClose)

private:
    static engine::Task Close(engine::Ref<CafeSalesLevelupPopupPresenter> self);
    bool looping_ = false;
    CloseStep onClickCloseButton_;
};

}  // namespace Tarvik
