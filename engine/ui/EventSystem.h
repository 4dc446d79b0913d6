// Dispatches pointer input to the UI: the enabled switch, the drag threshold, selection and ray
// casts.
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/EventData.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class BaseInputModule;

class EventSystem : public UIBehaviour {
    ENGINE_COMPONENT(EventSystem)
public:
    // The enabled event system of the current runtime that dispatches input; null when none.
    static EventSystem* Current();

    int PixelDragThreshold() const { return dragThreshold_; }
    void SetPixelDragThreshold(int pixels) { dragThreshold_ = pixels < 0 ? 0 : pixels; }
    bool SendNavigationEvents() const { return sendNavigation_; }
    void SetSendNavigationEvents(bool v) { sendNavigation_ = v; }

    Node* CurrentSelectedGameObject() const { return selected_.Get(); }
    void SetSelectedGameObject(Node* node, BaseEventData* data = nullptr);
    bool AlreadySelecting() const { return selecting_; }

    // Every hit under the pointer, topmost first (canvas sorting, then draw order).
    void RaycastAll(const PointerEventData& e, std::vector<RaycastResult>& results) const;
    static bool RaycastComparer(const RaycastResult& a, const RaycastResult& b);
    // Whether a pointer currently rests on a UI object.
    bool IsPointerOverGameObject(int pointerId = -1) const;

    BaseInputModule* CurrentInputModule() const { return module_.Get(); }
    // One dispatch step: the first enabled input module processes this frame's input.
    void Process();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int dragThreshold_ = 15;
    bool sendNavigation_ = true;
    Ref<Node> selected_;
    bool selecting_ = false;
    Ref<BaseInputModule> module_;
};

}  // namespace engine
