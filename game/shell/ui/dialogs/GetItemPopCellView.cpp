#include "game/shell/ui/dialogs/GetItemPopCellView.h"

#include "engine/render/Texture2D.h"
#include "game/data/master/MasterAssets.h"
#include "game/shell/ui/views/unit/UnitIcons.h"

namespace Tarvik {

void GetItemPopCellView::SetData(const GetItemData* row) {
    if (!row) return;
    if (auto* image = iconImage.Get()) {
        // A master row's icon is an asset name in its own bundle; a built-in picture is a path.
        const std::string& name = row->ItemImage();
        image->SetSprite(name.find('/') == std::string::npos
                             ? UnitIcons::DrawnSpriteName(
                                   MasterAssets::Load<engine::Texture2D>(name, std::string()), name)
                             : name);
    }
    if (auto* label = titleAndQuantityText.Get()) label->SetText(row->TitleAndQuantity());
}

}  // namespace Tarvik
