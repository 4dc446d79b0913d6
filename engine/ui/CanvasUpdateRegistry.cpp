/*
 * Collects rebuild requests in keyed queues and runs them in one cycle: root canvases are fitted,
 * then layouts are rebuilt, then graphics. A request made while its own kind is being rebuilt goes
 * to a second queue, which is merged back after the pass and waits for the next cycle. Each
 * request may name an owner whose destruction cancels it, so entries are tested with Alive before
 * every use. The static functions reach the queues through the registry service of the current
 * runtime.
 */
#include "engine/ui/CanvasUpdateRegistry.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"

namespace engine {

CanvasUpdateRegistry::CanvasUpdateRegistry(Runtime&) {}

namespace {
CanvasUpdateRegistry& Instance() {
    return Runtime::Get().Service<CanvasUpdateRegistry>();
}
// Unlike Instance, this may return null, so queries and unregistering work when there is no
// runtime or no registry.
CanvasUpdateRegistry* Existing() {
    Runtime* runtime = Runtime::Current();
    return runtime ? runtime->FindService<CanvasUpdateRegistry>() : nullptr;
}
}  // namespace

// Returns true only when the request takes a slot. It returns false when the entry is already dead
// or a live request with the same key is waiting.
bool CanvasUpdateRegistry::Add(Queue& queue, Entry entry) {
    if (!entry.Alive()) return false;
    const void* key = entry.element->RebuildKey();
    if (auto it = queue.index.find(key); it != queue.index.end()) {
        Entry& existing = queue.items[it->second];
        if (existing.Alive()) return false;
        // Reuses the slot, so the index entry for this key stays correct.
        existing = std::move(entry);  // the old request's owner is gone
        return true;
    }
    queue.index[key] = queue.items.size();
    queue.items.push_back(std::move(entry));
    return true;
}

void CanvasUpdateRegistry::Remove(Queue& queue, ICanvasElement* element) {
    // Components are keyed by themselves; helper elements are dropped with their owner instead.
    auto it = queue.index.find(element);
    if (it == queue.index.end() || queue.items[it->second].element != element) return;
    // The slot is emptied but not erased because the index stores positions: erasing slot 0 would
    // move slot 1 down while the index still said 1. RunQueue drops the empty slots later.
    queue.items[it->second].element = nullptr;
    queue.index.erase(it);
}

bool CanvasUpdateRegistry::RegisterCanvasElementForLayoutRebuild(ICanvasElement* element,
                                                                 const Object* owner) {
    if (!element) return false;
    auto& r = Instance();
    // A null owner means the request is not tied to any object's lifetime and stays until it is
    // run or unregistered.
    Entry e{element, Ref<Object>(const_cast<Object*>(owner)), owner != nullptr, nullptr};
    return Add(r.performingLayout_ ? r.nextLayout_ : r.layout_, std::move(e));
}

bool CanvasUpdateRegistry::RegisterOwnedForLayoutRebuild(std::unique_ptr<ICanvasElement> element,
                                                         const Object* owner) {
    if (!element) return false;
    auto& r = Instance();
    std::shared_ptr<ICanvasElement> shared(std::move(element));
    // The entry shares ownership of the helper, so a request that Add merges away frees its helper
    // when the entry is dropped.
    Entry e{shared.get(), Ref<Object>(const_cast<Object*>(owner)), owner != nullptr, shared};
    return Add(r.performingLayout_ ? r.nextLayout_ : r.layout_, std::move(e));
}

bool CanvasUpdateRegistry::RegisterCanvasElementForGraphicRebuild(ICanvasElement* element,
                                                                  const Object* owner) {
    if (!element) return false;
    auto& r = Instance();
    Entry e{element, Ref<Object>(const_cast<Object*>(owner)), owner != nullptr, nullptr};
    return Add(r.performingGraphics_ ? r.nextGraphic_ : r.graphic_, std::move(e));
}

// The element may wait for layout and graphics at once, so all four queues are searched.
void CanvasUpdateRegistry::UnRegisterCanvasElementForRebuild(ICanvasElement* element) {
    auto* r = Existing();
    if (!r) return;
    Remove(r->layout_, element);
    Remove(r->nextLayout_, element);
    Remove(r->graphic_, element);
    Remove(r->nextGraphic_, element);
}

bool CanvasUpdateRegistry::IsRebuildingLayout() {
    auto* r = Existing();
    return r && r->performingLayout_;
}

bool CanvasUpdateRegistry::IsRebuildingGraphics() {
    auto* r = Existing();
    return r && r->performingGraphics_;
}

void CanvasUpdateRegistry::ForceUpdateCanvases() {
    Instance().PerformUpdate();
}

namespace {
int Depth(const Node* n) {
    int d = 0;
    for (const Node* p = n ? n->Parent() : nullptr; p; p = p->Parent()) ++d;
    return d;
}
}  // namespace

// Runs each phase over the whole queue before starting the next, so every element has finished
// Prelayout before the first one gets Layout. The completion callbacks come last, after all
// phases.
void CanvasUpdateRegistry::RunQueue(std::vector<Entry>& queue,
                                    std::initializer_list<CanvasUpdate> phases, bool layout) {
    std::erase_if(queue, [](const Entry& e) { return !e.Alive(); });
    if (layout)
        std::stable_sort(queue.begin(), queue.end(), [](const Entry& a, const Entry& b) {
            // Parents come before children; the stable sort keeps request order among nodes of
            // equal depth.
            return Depth(a.element->ElementNode()) < Depth(b.element->ElementNode());
        });
    for (CanvasUpdate phase : phases)
        for (std::size_t i = 0; i < queue.size(); ++i) {
            // An earlier Rebuild in this pass may have destroyed this entry's owner.
            if (!queue[i].Alive()) continue;
            try {
                queue[i].element->Rebuild(phase);
            } catch (...) {
                // A throwing element is logged and passed over, so the others still run and
                // PerformUpdate gets to reset its flags.
                Log::Exception(std::current_exception(), "canvas element rebuild");
            }
        }
    for (std::size_t i = 0; i < queue.size(); ++i) {
        if (!queue[i].Alive()) continue;
        try {
            if (layout)
                queue[i].element->LayoutComplete();
            else
                queue[i].element->GraphicUpdateComplete();
        } catch (...) {
            Log::Exception(std::current_exception(), "canvas element rebuild");
        }
    }
}

void CanvasUpdateRegistry::PerformUpdate() {
    // A rebuild that calls ForceUpdateCanvases ends up here and returns at once instead of nesting
    // a second cycle.
    if (performing_) return;
    performing_ = true;
    // Only root canvases are fitted; the registry spares a scan of every component.
    std::vector<Ref<Canvas>> canvases;
    // Copied first, because fitting a canvas can run code that enables, disables or destroys
    // canvases while the registry's map would be iterated.
    for (const auto& [node, canvas] : Runtime::Get().Service<CanvasRegistry>().Canvases())
        canvases.emplace_back(canvas);
    for (auto& ref : canvases)
        if (Canvas* c = ref.Get(); c && c->IsActiveAndEnabled()) {
            // The scaler goes first because the fit divides by the factor it sets. The fit is
            // still called afterwards, since SetScaleFactor skips it when the factor has not
            // changed.
            if (auto* scaler = c->GetNode()->GetComponent<CanvasScaler>()) scaler->Handle();
            c->UpdateRootTransform();
        }

    performingLayout_ = true;
    auto layout = std::move(layout_.items);
    // The items were moved out, but the index still holds their positions and must be emptied
    // before new requests arrive.
    layout_.clear();
    RunQueue(layout, {CanvasUpdate::Prelayout, CanvasUpdate::Layout, CanvasUpdate::PostLayout},
             true);
    performingLayout_ = false;
    // Requests made during the pass wait for the next one.
    for (auto& e : nextLayout_.items) Add(layout_, std::move(e));
    nextLayout_.clear();

    // Graphic requests made during the layout pass are already in this queue and run in the same
    // cycle. Layout requests made from here on wait for the next one.
    performingGraphics_ = true;
    auto graphic = std::move(graphic_.items);
    graphic_.clear();
    RunQueue(graphic, {CanvasUpdate::PreRender, CanvasUpdate::LatePreRender}, false);
    performingGraphics_ = false;
    for (auto& e : nextGraphic_.items) Add(graphic_, std::move(e));
    nextGraphic_.clear();
    performing_ = false;
}

}  // namespace engine
