// Turns touches and the scroll wheel into pointer events on the topmost ray-cast target.
#pragma once

#include <map>
#include <memory>

#include "engine/ui/EventData.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class EventSystem;

class BaseInputModule : public UIBehaviour {
public:
    virtual void Process() = 0;
    virtual bool IsPointerOverGameObject(int pointerId) const = 0;
    // Drops every pointer in progress (pointer-up and end-drag are sent where they are due).
    virtual void DeactivateModule() {}
    EventSystem* GetEventSystem() const;

protected:
    void OnDisable() override { DeactivateModule(); }
};

class StandaloneInputModule : public BaseInputModule {
    ENGINE_COMPONENT(StandaloneInputModule)
public:
    StandaloneInputModule() = default;
    StandaloneInputModule(const StandaloneInputModule& o) : BaseInputModule(o) {}

    void Process() override;
    bool IsPointerOverGameObject(int pointerId) const override;
    void DeactivateModule() override;
    // The live pointer of a finger, or null.
    const PointerEventData* GetPointerData(int pointerId) const;

private:
    std::shared_ptr<PointerEventData> Pointer(int id, bool& created);
    void ProcessPress(PointerEventData& e);
    void ProcessRelease(PointerEventData& e);
    void ProcessMove(PointerEventData& e);
    void ProcessDrag(PointerEventData& e);
    void ProcessScroll();
    void Raycast(PointerEventData& e);
    void HandleEnterExit(PointerEventData& e, Node* newEnter);

    std::map<int, std::shared_ptr<PointerEventData>> pointers_;
    // Bumped when every pointer is dropped, so a dispatch in progress stops.
    std::uint64_t generation_ = 0;
    std::unique_ptr<PointerEventData> scrollPointer_;
};

}  // namespace engine
