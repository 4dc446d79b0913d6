// One amulet button of the stage detail: the item's icon and quantity, on and off by a short
// tap, the item's detail pop-up by a hold of more than half a second.
#pragma once

#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/component/ComponentBase.h"
#include "game/shell/core/enums/ItemType.h"

namespace Tarvik {

class QuestDetailItemButtonController : public Vornex::ComponentBase {
    ENGINE_COMPONENT(QuestDetailItemButtonController)
public:
    static constexpr float kHoldSeconds = 0.5f;
    static constexpr const char* kStateImageName = "item_00";

    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Text> itemQuantity;

    // Sets the button up for an item, off; enabled only while the player holds some.
    void Initialize(ItemType type, engine::Node* detailsPopup, engine::Image* detailsIcon);
    // Starts the press handling, once.
    void InitializeButton();
    bool IsActive() const { return isActive; }
    ItemType GetItemType() const { return itemType; }

    VORNEX_BIND_FIELDS(QuestDetailItemButtonController, icon, button, itemQuantity)

private:
    void TintStateImage();
    void ShowDetailsPopup();
    static engine::Task PressTask(engine::Ref<QuestDetailItemButtonController> self);
    static engine::Task WaitTimeTask(engine::Ref<QuestDetailItemButtonController> self);

    bool isActive = false;
    bool bound = false;
    ItemType itemType = ItemType::AmuletAutoFamiliar;
    engine::Ref<engine::Node> itemDetailsPopup;
    engine::Ref<engine::Image> itemDetailsIcon;
    float waitTime = 0;
    engine::TaskHandle tempTask;
};

}  // namespace Tarvik
