// Process-wide source of screen flicks and of the 3D scene objects a tap touches.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/rx/Observable.h"
#include "engine/rx/Subject.h"
#include "engine/rx/Unit.h"
#include "framework/component/Singleton.h"

namespace Vornex {

class TouchManager : public Singleton<TouchManager> {
    ENGINE_COMPONENT(TouchManager)
public:
    TouchManager() = default;
    // A copy keeps the settings; its streams are its own.
    TouchManager(const TouchManager& o)
        : Singleton(o),
          touchDownPosition(o.touchDownPosition),
          touchUpPosition(o.touchUpPosition),
          flickDistance(o.flickDistance) {}

    engine::Vector3 touchDownPosition;
    engine::Vector3 touchUpPosition;
    // Minimum travel in pixels along the dominant axis.
    float flickDistance = 100;

    enum class Flick { None, Right, Left, Up, Down };
    // The flick a move makes, or None: the dominant axis must pass flickDistance.
    static Flick Classify(engine::Vector3 move, float flickDistance);

    static engine::rx::Observable<engine::rx::Unit> OnRightFlickAsObservable();
    static engine::rx::Observable<engine::rx::Unit> OnLeftFlickAsObservable();
    static engine::rx::Observable<engine::rx::Unit> OnUpFlickAsObservable();
    static engine::rx::Observable<engine::rx::Unit> OnDownFlickAsObservable();
    // The node whose collider a tap (press and release at one point) hits.
    static engine::rx::Observable<engine::Ref<engine::Node>> OnTouchSceneNodeAsObservable();

protected:
    void Update() override;

private:
    void ReportTouchedNode();

    engine::rx::Subject<engine::rx::Unit> onRightFlickSubject;
    engine::rx::Subject<engine::rx::Unit> onLeftFlickSubject;
    engine::rx::Subject<engine::rx::Unit> onUpFlickSubject;
    engine::rx::Subject<engine::rx::Unit> onDownFlickSubject;
    engine::rx::Subject<engine::Ref<engine::Node>> onTouchSceneNode;
};

}  // namespace Vornex
