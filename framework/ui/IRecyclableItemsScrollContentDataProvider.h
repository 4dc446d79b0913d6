// What a recycled list asks of the screen that owns it: row count, row lengths and filling a view.
#pragma once

namespace engine {
class RectTransform;
}

namespace Vornex::UI {

class IRecyclableItemsScrollContentDataProvider {
public:
    virtual ~IRecyclableItemsScrollContentDataProvider() = default;
    virtual int DataCount() const = 0;
    // The row's length along the scroll axis.
    virtual float GetItemScale(int index) const = 0;
    // Fills the recycled view with the row and returns it; creates a view when given none.
    virtual engine::RectTransform* GetItem(int index, engine::RectTransform* recyclableItem) = 0;
};

}  // namespace Vornex::UI
