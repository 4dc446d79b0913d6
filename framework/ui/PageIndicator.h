// The row of page dots: one toggle per page, the current one on; clones are kept for reuse.
#pragma once

#include <vector>

#include "engine/core/Node.h"
#include "framework/component/ComponentBase.h"

namespace Vornex::UI {

// One dot: its on and off looks.
class PageIndicatorToggle : public ComponentBase {
    ENGINE_COMPONENT(PageIndicatorToggle)
public:
    PageIndicatorToggle() = default;
    PageIndicatorToggle(const PageIndicatorToggle& o)
        : ComponentBase(o), on_(o.on_), off_(o.off_) {}

    engine::Node* On() const { return on_.Get(); }
    void SetOnNode(engine::Node* n) { on_ = engine::Ref(n); }
    engine::Node* Off() const { return off_.Get(); }
    void SetOffNode(engine::Node* n) { off_ = engine::Ref(n); }

    void SetOn(bool isOn);
    void RemapReferences(const engine::CloneMap& map) override {
        map.Remap(on_);
        map.Remap(off_);
    }

private:
    engine::Ref<engine::Node> on_;
    engine::Ref<engine::Node> off_;
};

class PageIndicator : public ComponentBase {
    ENGINE_COMPONENT(PageIndicator)
public:
    PageIndicator() = default;
    PageIndicator(const PageIndicator& o) : ComponentBase(o), originalToggle_(o.originalToggle_) {}

    PageIndicatorToggle* OriginalToggle() const { return originalToggle_.Get(); }
    void SetOriginalToggle(PageIndicatorToggle* t) { originalToggle_ = engine::Ref(t); }

    // Shows total dots (cloning more when needed, hiding the surplus) and turns on current.
    void Reload(int total, int current);
    // An index out of range turns every dot off.
    void SetCurrent(int current);
    // The highest shown dot that is on; 0 when none is.
    int GetCurrentIndex() const;

    int ActiveToggleCount() const { return activeToggleCount_; }
    const std::vector<engine::Ref<PageIndicatorToggle>>& ToggleList() const { return toggleList_; }

    void RemapReferences(const engine::CloneMap& map) override { map.Remap(originalToggle_); }

protected:
    void Awake() override;

private:
    engine::Ref<PageIndicatorToggle> originalToggle_;
    std::vector<engine::Ref<PageIndicatorToggle>> toggleList_;
    int activeToggleCount_ = 0;
};

}  // namespace Vornex::UI
