#include "framework/ui/RecyclableItemsScrollContent.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/core/Node.h"
#include "engine/ui/ScrollRect.h"

namespace Vornex::UI {

using engine::RectTransform;
using engine::Vector2;

void RecyclableItemsScrollContent::Start() {
    scrollRect_ = engine::Ref(GetNode()->GetComponentInParent<engine::ScrollRect>());
    if (engine::ScrollRect* host = scrollRect_.Get()) {
        host->SetHorizontal(direction == Direction::Horizontal);
        host->SetVertical(direction == Direction::Vertical);
        host->SetContent(GetRectTransform());
    }
}

float RecyclableItemsScrollContent::GetItemScale(int index) const {
    if (!dataProvider_) return 0;
    int count = dataProvider_->DataCount();
    if (count <= 0) return 0;
    return dataProvider_->GetItemScale(std::clamp(index, 0, count - 1));
}

float RecyclableItemsScrollContent::Offset(int index) {
    if (positionCaches_.empty())
        positionCaches_.push_back(direction == Direction::Horizontal
                                      ? static_cast<float>(padding.left)
                                      : static_cast<float>(padding.top));
    while (static_cast<int>(positionCaches_.size()) <= index) {
        int i = static_cast<int>(positionCaches_.size());
        positionCaches_.push_back(positionCaches_.back() + GetItemScale(i - 1) + spacing);
    }
    return positionCaches_[index];
}

Vector2 RecyclableItemsScrollContent::ItemPosition(int index) {
    if (index < 0) return {};
    float offset = Offset(index);
    return direction == Direction::Horizontal ? Vector2{offset, 0} : Vector2{0, -offset};
}

RectTransform* RecyclableItemsScrollContent::Fill(int index, RectTransform* recycled) {
    if (dataProvider_ && index >= 0 && index < dataProvider_->DataCount()) {
        RectTransform* view = dataProvider_->GetItem(index, recycled);
        if (!view)
            throw std::logic_error(
                "RecyclableItemsScrollContent: the data provider gave no view for row " +
                std::to_string(index));
        if (view != recycled) view->GetNode()->SetParent(GetNode(), false);
        view->SetAnchoredPosition(ItemPosition(index));
        view->GetNode()->SetActive(true);
        return view;
    }
    if (recycled) recycled->GetNode()->SetActive(false);
    return recycled;
}

void RecyclableItemsScrollContent::SizeContent() {
    int count = dataProvider_ ? dataProvider_->DataCount() : 0;
    float sum = 0;
    for (int i = 0; i < count; ++i) sum += GetItemScale(i) + spacing;
    RectTransform* own = GetRectTransform();
    Vector2 size = own->SizeDelta();
    if (direction == Direction::Horizontal)
        size.x = static_cast<float>(padding.left + padding.right) + sum;
    else
        size.y = static_cast<float>(padding.top + padding.bottom) + sum;
    own->SetSizeDelta(size);
}

void RecyclableItemsScrollContent::Initialize(IRecyclableItemsScrollContentDataProvider* provider) {
    dataProvider_ = provider;
    if (!items_.empty()) {
        positionCaches_.clear();
        for (int i = 0; i < instantiatableItemsCount && !items_.empty(); ++i) {
            RectTransform* view = items_.front().Get();
            items_.pop_front();
            items_.push_back(engine::Ref(Fill(i + currentItemNo_, view)));
        }
    } else {
        for (int i = 0; i < instantiatableItemsCount; ++i)
            items_.push_back(engine::Ref(Fill(i, nullptr)));
    }
    SizeContent();
}

void RecyclableItemsScrollContent::Refresh() {
    Initialize(dataProvider_);
}

void RecyclableItemsScrollContent::ScrollToTop() {
    currentItemNo_ = 0;
    diffPreFramePosition_ = 0;
    RectTransform* own = GetRectTransform();
    Vector2 anchored = own->AnchoredPosition();
    if (direction == Direction::Horizontal)
        anchored.x = 0;
    else
        anchored.y = 0;
    own->SetAnchoredPosition(anchored);
}

float RecyclableItemsScrollContent::ScrollPosition() const {
    const RectTransform* own = GetNode()->GetComponent<RectTransform>();
    if (!own) return 0;
    Vector2 anchored = own->AnchoredPosition();
    return direction == Direction::Horizontal ? anchored.x : -anchored.y;
}

void RecyclableItemsScrollContent::Update() {
    if (!dataProvider_ || items_.empty()) return;
    float p = ScrollPosition();
    // A row with no length (or a spacing that cancels it) would never move the window on.
    while (true) {
        float step = GetItemScale(currentItemNo_) + spacing;
        if (GetItemScale(currentItemNo_) <= 0 || step <= 0 ||
            p - diffPreFramePosition_ >= -2 * step)
            break;
        RectTransform* view = items_.front().Get();
        items_.pop_front();
        diffPreFramePosition_ -= step;
        items_.push_back(engine::Ref(Fill(instantiatableItemsCount + currentItemNo_, view)));
        ++currentItemNo_;
    }
    while (true) {
        float len = GetItemScale(instantiatableItemsCount + currentItemNo_ - 1);
        if (len <= 0 || p - diffPreFramePosition_ <= -(len + spacing)) break;
        float back = GetItemScale(currentItemNo_ - 1) + spacing;
        if (back <= 0) break;
        RectTransform* view = items_.back().Get();
        items_.pop_back();
        --currentItemNo_;
        diffPreFramePosition_ += back;
        items_.push_front(engine::Ref(Fill(currentItemNo_, view)));
    }
}

}  // namespace Vornex::UI
