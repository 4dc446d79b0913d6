// The canvas update cycle: layout rebuilds (pre-layout, layout, post-layout), then graphic
// rebuilds.
#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/runtime/Runtime.h"

namespace engine {

class Node;

enum class CanvasUpdate {
    Prelayout = 0,
    Layout = 1,
    PostLayout = 2,
    PreRender = 3,
    LatePreRender = 4
};

// Something the update cycle rebuilds: layout controllers, scroll views, graphics.
class ICanvasElement {
public:
    virtual ~ICanvasElement() = default;
    virtual void Rebuild(CanvasUpdate phase) = 0;
    virtual void LayoutComplete() {}
    virtual void GraphicUpdateComplete() {}
    // The node the element belongs to; elements are rebuilt parents first.
    virtual Node* ElementNode() const = 0;
    // Requests for the same key are merged.
    virtual const void* RebuildKey() const { return this; }
};

class CanvasUpdateRegistry {
public:
    static constexpr FrameStep kFrameSteps[] = {FrameStep::CanvasLayout};

    explicit CanvasUpdateRegistry(Runtime& runtime);
    void OnFrameStep(FrameStep) { PerformUpdate(); }
    CanvasUpdateRegistry(const CanvasUpdateRegistry&) = delete;
    CanvasUpdateRegistry& operator=(const CanvasUpdateRegistry&) = delete;

    // owner: the object whose destruction drops the request (the element's component).
    // A request made while layouts are being rebuilt lands in the next pass.
    static bool RegisterCanvasElementForLayoutRebuild(ICanvasElement* element, const Object* owner);
    static bool RegisterCanvasElementForGraphicRebuild(ICanvasElement* element,
                                                       const Object* owner);
    // Takes ownership of a helper element (the layout rebuilder).
    static bool RegisterOwnedForLayoutRebuild(std::unique_ptr<ICanvasElement> element,
                                              const Object* owner);
    static void UnRegisterCanvasElementForRebuild(ICanvasElement* element);
    static bool IsRebuildingLayout();
    static bool IsRebuildingGraphics();
    // Runs the whole cycle now (ignored when already inside it).
    static void ForceUpdateCanvases();

    // Fits root canvases, then rebuilds layouts and graphics; once per frame before rendering.
    void PerformUpdate();
    std::size_t PendingLayoutCount() const { return layout_.size() + nextLayout_.size(); }

private:
    struct Entry {
        ICanvasElement* element = nullptr;
        Ref<Object> owner;
        bool hasOwner = false;
        std::shared_ptr<ICanvasElement> owned;
        bool Alive() const { return element && (!hasOwner || owner.Get() != nullptr); }
    };
    // Requests in order, with an index by key so merging stays cheap on large screens.
    struct Queue {
        std::vector<Entry> items;
        std::unordered_map<const void*, std::size_t> index;
        std::size_t size() const { return items.size(); }
        void clear() {
            items.clear();
            index.clear();
        }
    };
    static bool Add(Queue& queue, Entry entry);
    static void Remove(Queue& queue, ICanvasElement* element);
    void RunQueue(std::vector<Entry>& queue, std::initializer_list<CanvasUpdate> phases,
                  bool layout);

    Queue layout_;
    Queue nextLayout_;
    Queue graphic_;
    Queue nextGraphic_;
    bool performingLayout_ = false;
    bool performingGraphics_ = false;
    bool performing_ = false;
};

}  // namespace engine
