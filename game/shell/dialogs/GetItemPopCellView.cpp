/*
 * Fills one item cell with its row's icon and text; a null row leaves the cell as it was, and a
 * missing widget is skipped.
 */
#include "game/shell/dialogs/GetItemPopCellView.h"

namespace Tarvik {

void GetItemPopCellView::SetData(const GetItemData* row) {
    if (!row) return;
    if (auto* image = iconImage.Get()) image->SetSprite(row->ItemImage());
    if (auto* label = titleAndQuantityText.Get()) label->SetText(row->TitleAndQuantity());
}

}  // namespace Tarvik
