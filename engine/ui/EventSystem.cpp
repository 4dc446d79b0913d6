/*
 * Keeps the event systems of a runtime in a list and lets the first active one dispatch input on
 * each call of the input system's frame listener. OnEnable and OnDisable maintain that list, while
 * Process settles on one input module and runs it. RaycastAll collects hits from graphics first
 * and other raycasters second, then orders them with RaycastComparer. Selection is kept per event
 * system and changes through deselect and select handlers that must not nest.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/BaseRaycaster.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/StandaloneInputModule.h"

namespace engine {
namespace {

// The event systems of one runtime, and the input listener that lets the current one dispatch.
class EventSystemList {
public:
    explicit EventSystemList(Runtime& runtime)
        : dispatch_(runtime.Service<InputSystem>().AddFrameListener([this] {
              if (EventSystem* es = Current()) es->Process();
          })) {}
    // The earliest enabled system wins. With A enabled before B, A is current; disabling A hands
    // over to B, and enabling A again puts it at the back, so B stays current.
    EventSystem* Current() const {
        for (const auto& r : systems_)
            if (EventSystem* es = r.Get(); es && es->IsActive()) return es;
        return nullptr;
    }
    void Add(EventSystem* es) {
        if (std::find(systems_.begin(), systems_.end(), es) == systems_.end())
            systems_.emplace_back(es);
    }
    // Empty references are erased along the way, so systems that went away without a Remove do not
    // pile up.
    void Remove(EventSystem* es) {
        std::erase_if(systems_, [es](const Ref<EventSystem>& r) { return !r || r.Get() == es; });
    }

private:
    std::vector<Ref<EventSystem>> systems_;
    // Declared after systems_ and so destroyed before it: the callback reads that list.
    Connection dispatch_;
};

// Draw order of two nodes under one root: later in depth-first order is drawn on top.
int CompareHierarchy(const Node* a, const Node* b) {
    if (a == b) return 0;
    // Each path is collected from node to root and then reversed, so index 0 is the root and the
    // first index that differs is where the branches part.
    std::vector<const Node*> pa, pb;
    for (const Node* n = a; n; n = n->Parent()) pa.push_back(n);
    for (const Node* n = b; n; n = n->Parent()) pb.push_back(n);
    std::reverse(pa.begin(), pa.end());
    std::reverse(pb.begin(), pb.end());
    std::size_t i = 0;
    while (i < pa.size() && i < pb.size() && pa[i] == pb[i]) ++i;
    if (i == pa.size()) return -1;  // a is an ancestor of b: drawn first
    if (i == pb.size()) return 1;
    if (i == 0) return 0;  // different roots: no order known here
    // Only the siblings at the split count, not depth below them. For root/A/x and root/B with A
    // at 0 and B at 1 the result is -1, so B is drawn over x.
    int ia = pa[i]->GetSiblingIndex(), ib = pb[i]->GetSiblingIndex();
    return ia < ib ? -1 : (ia > ib ? 1 : 0);
}

}  // namespace

EventSystem* EventSystem::Current() {
    Runtime* runtime = Runtime::Current();
    auto* list = runtime ? runtime->FindService<EventSystemList>() : nullptr;
    return list ? list->Current() : nullptr;
}

void EventSystem::OnEnable() {
    GetNode()->GetRuntime().Service<EventSystemList>().Add(this);
}

void EventSystem::OnDisable() {
    // The module is deactivated but module_ keeps it, so a later Process continues with it if it
    // is still active.
    if (BaseInputModule* m = module_.Get()) m->DeactivateModule();
    if (auto* list = GetNode()->GetRuntime().FindService<EventSystemList>()) list->Remove(this);
}

// The order matters to handlers: during OnDeselect the old node is still the selected one, during
// OnSelect the new one is. A nested call is dropped, not queued. Passing null only deselects.
void EventSystem::SetSelectedGameObject(Node* node, BaseEventData* data) {
    if (selecting_) return;  // a select handler selecting again would recurse
    if (node == selected_.Get()) return;
    selecting_ = true;
    BaseEventData local(this);
    BaseEventData& e = data ? *data : local;
    if (Node* old = selected_.Get())
        ExecuteEvents::Execute<IDeselectHandler>(old, e, &IDeselectHandler::OnDeselect);
    selected_ = Ref<Node>(node);
    if (node) ExecuteEvents::Execute<ISelectHandler>(node, e, &ISelectHandler::OnSelect);
    selecting_ = false;
}

// True when a belongs in front of b. The keys are tried in turn and the first that differs
// decides. Modules that differ must both be non-null, since they are dereferenced.
bool EventSystem::RaycastComparer(const RaycastResult& a, const RaycastResult& b) {
    if (a.module != b.module) {
        Camera* ca = a.module->EventCamera();
        Camera* cb = b.module->EventCamera();
        // Camera depth counts only if both modules have a camera; otherwise the module priorities
        // are the first test.
        if (ca && cb && ca->depth != cb->depth) return ca->depth > cb->depth;
        if (a.module->SortOrderPriority() != b.module->SortOrderPriority())
            return a.module->SortOrderPriority() > b.module->SortOrderPriority();
        if (a.module->RenderOrderPriority() != b.module->RenderOrderPriority())
            return a.module->RenderOrderPriority() > b.module->RenderOrderPriority();
    }
    if (a.sortingLayer != b.sortingLayer) return a.sortingLayer > b.sortingLayer;
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
    // A positive result means a is drawn later and so lies on top, which puts it earlier in the
    // results.
    if (int h = CompareHierarchy(a.node.Get(), b.node.Get()); h != 0) return h > 0;
    if (a.distance != b.distance) return a.distance < b.distance;
    // std::sort does not keep equal elements in order, so the gathering index makes the result
    // repeatable.
    return a.index < b.index;
}

void EventSystem::RaycastAll(const PointerEventData& e, std::vector<RaycastResult>& results) const {
    results.clear();
    GraphicRaycaster::RaycastAll(e.position, results);
    // Walks a copy, so a change to the registered list during a cast cannot upset the loop.
    // GraphicRaycaster instances are skipped because the static call above has already gathered
    // graphics; casting them again would list hits twice.
    for (BaseRaycaster* r :
         std::vector<BaseRaycaster*>(Runtime::Get().Service<RaycasterManager>().Raycasters()))
        if (r->IsActive() && !dynamic_cast<GraphicRaycaster*>(r)) r->Raycast(e, results);
    // Must come before the sort, which uses the index as its last key.
    for (std::size_t i = 0; i < results.size(); ++i) results[i].index = static_cast<int>(i);
    std::sort(results.begin(), results.end(), &EventSystem::RaycastComparer);
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    BaseInputModule* m = module_.Get();
    return m && m->IsPointerOverGameObject(pointerId);
}

void EventSystem::Process() {
    if (!IsActive()) return;
    BaseInputModule* module = module_.Get();
    // A held module stays in charge while it is active, even if another one on the node is enabled
    // later. The search runs again only once it is gone or inactive.
    if (!module || !module->IsActive()) {
        module = nullptr;
        auto modules = GetNode()->GetComponents<BaseInputModule>();
        for (BaseInputModule* m : modules)
            if (m->IsActive()) {
                module = m;
                break;
            }
        // Without any input module the system gets the standard one, as start-up would add.
        if (!module && modules.empty()) module = GetNode()->AddComponent<StandaloneInputModule>();
        // Null when the node has modules but none is active: no standard one is added then, and
        // the next call searches again.
        module_ = Ref<BaseInputModule>(module);
    }
    if (module) module->Process();
}

Node* BaseEventData::SelectedObject() const {
    return eventSystem ? eventSystem->CurrentSelectedGameObject() : nullptr;
}

Camera* PointerEventData::EnterEventCamera() const {
    return pointerCurrentRaycast.module ? pointerCurrentRaycast.module->EventCamera() : nullptr;
}

Camera* PointerEventData::PressEventCamera() const {
    return pointerPressRaycast.module ? pointerPressRaycast.module->EventCamera() : nullptr;
}

}  // namespace engine
