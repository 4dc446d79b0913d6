// A row of the held item list: the item's icon, name, description and the quantity held.
#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/component/ComponentBase.h"
#include "game/data/user/UserItemEntity.h"

namespace Tarvik {

class UserItemCellView : public Vornex::ComponentBase {
    ENGINE_COMPONENT(UserItemCellView)
public:
    engine::Ref<engine::Image> itemImage;
    engine::Ref<engine::Image> characterImage;
    engine::Ref<engine::Text> itemNameText;
    engine::Ref<engine::Text> itemDescriptionText;
    engine::Ref<engine::Text> quantityText;

    // Binds this copy's own parts.
    void Initialize() { SetFieldsFromSceneNodes(); }
    // No row changes nothing.
    void SetData(std::shared_ptr<UserItemEntity> userItem);
    void RefreshCellView() {}
    const std::shared_ptr<UserItemEntity>& UserItem() const { return userItem_; }

    void RemapReferences(const engine::CloneMap& map) override {
        map.Remap(itemImage);
        map.Remap(characterImage);
        map.Remap(itemNameText);
        map.Remap(itemDescriptionText);
        map.Remap(quantityText);
    }

    VORNEX_BIND_FIELDS(UserItemCellView, itemImage, characterImage, itemNameText,
                       itemDescriptionText, quantityText)

private:
    std::shared_ptr<UserItemEntity> userItem_;
};

}  // namespace Tarvik
