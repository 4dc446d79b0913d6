// Settings of a recycled list: margins, spacing, live view count and scroll direction.
#pragma once

#include <algorithm>

#include "engine/ui/RectTransform.h"

namespace Vornex::UI {

enum class ScrollDirectionType { Vertical = 0, Horizontal = 1 };

class RecyclableScrollConfig {
public:
    int MarginTop() const { return marginTop; }
    int MarginRight() const { return marginRight; }
    int MarginBottom() const { return marginBottom; }
    int MarginLeft() const { return marginLeft; }
    int Spacing() const { return spacing; }
    int InstantiatableItemCount() const { return instantiatableItemsCount; }
    ScrollDirectionType GetScrollDirectionType() const { return directionType; }

    RecyclableScrollConfig& SetTop(int v) {
        marginTop = v;
        return *this;
    }
    RecyclableScrollConfig& SetRight(int v) {
        marginRight = v;
        return *this;
    }
    RecyclableScrollConfig& SetBottom(int v) {
        marginBottom = v;
        return *this;
    }
    RecyclableScrollConfig& SetLeft(int v) {
        marginLeft = v;
        return *this;
    }

    int marginTop = 0;
    int marginRight = 0;
    int marginBottom = 0;
    int marginLeft = 0;
    int spacing = 0;
    int instantiatableItemsCount = 7;
    ScrollDirectionType directionType = ScrollDirectionType::Vertical;
};

class RecyclableScrollUtility {
public:
    // The height of the provider's item template for a clamped index; 0 without one or no items.
    // The provider offers ScrollItemsCount() and ScrollItemRectTransform(index).
    template <class Provider>
    static float ItemHeight(const Provider* provider, int index) {
        if (!provider) return 0;
        int count = provider->ScrollItemsCount();
        if (count <= 0) return 0;
        const engine::RectTransform* rect =
            provider->ScrollItemRectTransform(std::clamp(index, 0, count - 1));
        return rect ? rect->SizeDelta().y : 0;
    }
};

}  // namespace Vornex::UI
