// A cell of the item-get list: the row's icon and its "name × quantity" label.
#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/component/ComponentBase.h"
#include "game/data/master/GetItemData.h"

namespace Tarvik {

class GetItemPopCellView : public Vornex::ComponentBase {
    ENGINE_COMPONENT(GetItemPopCellView)
public:
    engine::Ref<engine::Image> iconImage;
    engine::Ref<engine::Text> titleAndQuantityText;

    // Binds the icon and the label of this copy of the cell.
    void Initialize() { SetFieldsFromSceneNodes(); }
    // No row changes nothing.
    void SetData(const GetItemData* row);

    void RemapReferences(const engine::CloneMap& map) override {
        map.Remap(iconImage);
        map.Remap(titleAndQuantityText);
    }

    VORNEX_BIND_FIELDS(GetItemPopCellView, iconImage, titleAndQuantityText)
};

}  // namespace Tarvik
