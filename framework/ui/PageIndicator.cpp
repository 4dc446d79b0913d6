#include "framework/ui/PageIndicator.h"

#include <stdexcept>

namespace Vornex::UI {

void PageIndicatorToggle::SetOn(bool isOn) {
    if (engine::Node* n = on_.Get()) n->SetActive(isOn);
    if (engine::Node* n = off_.Get()) n->SetActive(!isOn);
}

void PageIndicator::Awake() {
    if (PageIndicatorToggle* t = originalToggle_.Get()) t->GetNode()->SetActive(false);
}

void PageIndicator::Reload(int total, int current) {
    PageIndicatorToggle* original = originalToggle_.Get();
    if (total > static_cast<int>(toggleList_.size()) && !original)
        throw std::logic_error("PageIndicator: no template toggle to clone");
    activeToggleCount_ = total < 0 ? 0 : total;
    while (static_cast<int>(toggleList_.size()) < activeToggleCount_) {
        engine::Node* copy = engine::Instantiate(original->GetNode(), GetNode());
        toggleList_.push_back(engine::Ref(copy->GetComponent<PageIndicatorToggle>()));
    }
    for (int i = 0; i < static_cast<int>(toggleList_.size()); ++i)
        if (PageIndicatorToggle* t = toggleList_[i].Get())
            t->GetNode()->SetActive(i < activeToggleCount_);
    SetCurrent(current);
}

void PageIndicator::SetCurrent(int current) {
    for (int i = 0; i < activeToggleCount_ && i < static_cast<int>(toggleList_.size()); ++i)
        if (PageIndicatorToggle* t = toggleList_[i].Get()) t->SetOn(i == current);
}

int PageIndicator::GetCurrentIndex() const {
    int found = 0;
    for (int i = 0; i < activeToggleCount_ && i < static_cast<int>(toggleList_.size()); ++i)
        if (PageIndicatorToggle* t = toggleList_[i].Get())
            if (t->On() && t->On()->ActiveSelf()) found = i;
    return found;
}

}  // namespace Vornex::UI
