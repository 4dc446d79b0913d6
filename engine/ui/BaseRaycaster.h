// Ray casters find what a pointer hits; the graphic ray caster of a canvas tests its graphics.
#pragma once

#include <vector>

#include "engine/ui/EventData.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class Canvas;
class Graphic;

class BaseRaycaster : public UIBehaviour {
public:
    virtual void Raycast(const PointerEventData& e, std::vector<RaycastResult>& results) = 0;
    virtual Camera* EventCamera() const = 0;
    virtual int SortOrderPriority() const { return 0; }
    virtual int RenderOrderPriority() const { return 0; }

protected:
    void OnEnable() override;
    void OnDisable() override;
};

class GraphicRaycaster : public BaseRaycaster {
    ENGINE_COMPONENT(GraphicRaycaster)
public:
    bool IgnoreReversedGraphics() const { return ignoreReversed_; }
    void SetIgnoreReversedGraphics(bool v) { ignoreReversed_ = v; }

    void Raycast(const PointerEventData& e, std::vector<RaycastResult>& results) override;
    Camera* EventCamera() const override;
    int SortOrderPriority() const override;
    int RenderOrderPriority() const override;
    Canvas* TargetCanvas() const;

    // One pass over the runtime's graphics for every enabled ray caster: each hit goes to the
    // nearest enabled graphic ray caster above it. Results come unsorted.
    static void RaycastAll(Vector2 screenPoint, std::vector<RaycastResult>& results);

private:
    bool ignoreReversed_ = true;
};

// Every enabled ray caster of a runtime.
class RaycasterManager {
public:
    explicit RaycasterManager(Runtime&) {}
    void Add(BaseRaycaster* r);
    void Remove(BaseRaycaster* r);
    const std::vector<BaseRaycaster*>& Raycasters() const { return raycasters_; }

private:
    std::vector<BaseRaycaster*> raycasters_;
};

}  // namespace engine
