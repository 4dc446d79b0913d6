// The content of a scroll view that shows a long list through a few recycled item views.
#pragma once

#include <deque>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBehaviour.h"
#include "framework/ui/IRecyclableItemsScrollContentDataProvider.h"

namespace engine {
class ScrollRect;
}

namespace Vornex::UI {

class RecyclableItemsScrollContent : public engine::UIBehaviour {
    ENGINE_COMPONENT(RecyclableItemsScrollContent)
public:
    enum class Direction { Vertical = 0, Horizontal = 1 };
    struct Padding {
        int top = 0, right = 0, bottom = 0, left = 0;
    };

    RecyclableItemsScrollContent() = default;
    // A copy keeps the settings; its views and window start afresh.
    RecyclableItemsScrollContent(const RecyclableItemsScrollContent& o)
        : UIBehaviour(o),
          padding(o.padding),
          spacing(o.spacing),
          direction(o.direction),
          instantiatableItemsCount(o.instantiatableItemsCount) {}

    // Builds the views on the first call, refills them in place afterwards; sizes the content.
    void Initialize(IRecyclableItemsScrollContentDataProvider* dataProvider);
    // Initialize again with the same provider after its rows changed.
    void Refresh();
    // Puts the content and the view window back at the first row; Initialize refills it.
    void ScrollToTop();

    // The row's length along the axis; 0 without rows.
    float GetItemScale(int index) const;
    // Where a row's view sits in the content.
    engine::Vector2 ItemPosition(int index);

    IRecyclableItemsScrollContentDataProvider* DataProvider() const { return dataProvider_; }
    engine::ScrollRect* HostScrollRect() const { return scrollRect_.Get(); }
    // The live entries in on-screen order (an entry may be empty).
    const std::deque<engine::Ref<engine::RectTransform>>& Items() const { return items_; }
    int CurrentItemNo() const { return currentItemNo_; }
    float DiffPreFramePosition() const { return diffPreFramePosition_; }

    Padding padding;
    float spacing = 0;
    Direction direction = Direction::Vertical;
    int instantiatableItemsCount = 7;

protected:
    void Start() override;
    void Update() override;

private:
    engine::RectTransform* Fill(int index, engine::RectTransform* recycled);
    float Offset(int index);
    float ScrollPosition() const;
    void SizeContent();

    IRecyclableItemsScrollContentDataProvider* dataProvider_ = nullptr;
    std::deque<engine::Ref<engine::RectTransform>> items_;
    int currentItemNo_ = 0;
    float diffPreFramePosition_ = 0;
    std::vector<float> positionCaches_;
    engine::Ref<engine::ScrollRect> scrollRect_;
};

}  // namespace Vornex::UI
