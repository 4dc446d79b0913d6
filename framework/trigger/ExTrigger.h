// Tap streams and waits on buttons (click, double, long, single-or-long, press, release, hold).
#pragma once

#include <functional>
#include <memory>

// TaskOperators.h needs the scheduler complete but does not include it.
#include "engine/task/TaskScheduler.h"

#include "engine/rx/Observable.h"
#include "engine/rx/ObservableYieldInstruction.h"
#include "engine/rx/Unit.h"
#include "engine/task/Task.h"
#include "engine/ui/Button.h"
#include "framework/trigger/ObservableDoubleTapTrigger.h"
#include "framework/trigger/ObservableLongTapTrigger.h"
#include "framework/trigger/ObservableSingleLongDownTrigger.h"
#include "framework/trigger/ObservableSingleOrLongTapTrigger.h"
#include "framework/trigger/ObservableSingleTapDownTrigger.h"
#include "framework/trigger/ObservableSingleTapTrigger.h"
#include "framework/trigger/ObservableSingleTapUpTrigger.h"

namespace Vornex {

// Each member adds the trigger of its kind to the button's node on first use (one per node,
// shared by all callers). Streams pass an event only while the button is interactable, unless
// ignoreInteractable is set. A null button is an ArgumentNullError, except for OnForce...,
// which ignore it. First-event forms end with a null node when the trigger goes first.
// Task forms run on the button's component and end at the first event.
class ExTrigger {
public:
    ExTrigger() = delete;

    using NodeAction = std::function<void(engine::Node*)>;
    using SingleOrLong = ObservableSingleOrLongTapTrigger::Result;
    using SingleOrLongAction = std::function<void(ObservableSingleOrLongTapTrigger*)>;
    template <class T>
    using Observable = engine::rx::Observable<T>;

    // Clicks.
    static Observable<TapNode> OnClick(engine::Button* button, bool ignoreInteractable = false);
    static Observable<TapNode> OnClick(engine::Button* button, NodeAction onTapDown,
                                       NodeAction onTapUp, bool ignoreInteractable = false);
    static Observable<TapNode> OnClickFirstOrDefault(engine::Button* button,
                                                     bool ignoreInteractable = false);
    static Observable<TapNode> OnClickFirstOrDefault(engine::Button* button, NodeAction onTapDown,
                                                     NodeAction onTapUp,
                                                     bool ignoreInteractable = false);
    static engine::TaskHandle OnClickAsCoroutine(engine::Button* button,
                                                 bool ignoreInteractable = false);
    static engine::TaskHandle OnClickAsCoroutine(engine::Button* button, NodeAction onTapDown,
                                                 NodeAction onTapUp,
                                                 bool ignoreInteractable = false);
    static engine::TaskHandle OnClickAsCoroutine(engine::Button* button, NodeAction onResult,
                                                 bool ignoreInteractable = false);
    static engine::TaskHandle OnClickAsCoroutine(engine::Button* button, NodeAction onTapDown,
                                                 NodeAction onTapUp, NodeAction onResult,
                                                 bool ignoreInteractable = false);
    static void OnForceClick(engine::Button* button, int clickCount = 1);
    // Ends once the button's node is shown (active in the hierarchy) or gone. A click wait
    // cannot start on a hidden button: a loop over a hidden pop-up's button waits here first.
    static engine::Task WhenShown(engine::Button* button);

    // Double taps: exactly two clicks within 500 ms of the first.
    static Observable<TapNode> OnDoubleClick(engine::Button* button,
                                             bool ignoreInteractable = false);
    static Observable<TapNode> OnDoubleClickFirstOrDefault(engine::Button* button,
                                                           bool ignoreInteractable = false);
    static engine::TaskHandle OnDoubleClickAsCoroutine(engine::Button* button,
                                                       NodeAction onResult = nullptr,
                                                       bool ignoreInteractable = false);
    static void OnForceDoubleClick(engine::Button* button, int clickCount = 1);

    // Long taps: intervalTime seconds of real time into a hold.
    static Observable<TapNode> OnLongClick(engine::Button* button, float intervalTime = 1.0f,
                                           bool ignoreInteractable = false);
    static Observable<TapNode> OnLongClickFirstOrDefault(engine::Button* button,
                                                         float intervalTime = 1.0f,
                                                         bool ignoreInteractable = false);
    static engine::TaskHandle OnLongClickAsCoroutine(engine::Button* button,
                                                     float intervalTime = 1.0f,
                                                     NodeAction onResult = nullptr,
                                                     bool ignoreInteractable = false);
    static void OnForceLongClick(engine::Button* button, int clickCount = 1);

    // Single or long taps: the trigger itself, one per resolved tap.
    static Observable<SingleOrLong> OnSingleOrLongClick(engine::Button* button,
                                                        float intervalTime = 1.0f,
                                                        bool ignoreInteractable = false);
    static Observable<SingleOrLong> OnSingleOrLongClickFirstOrDefault(
        engine::Button* button, float intervalTime = 1.0f, bool ignoreInteractable = false);
    static engine::TaskHandle OnSingleOrLongClickAsCoroutine(engine::Button* button,
                                                             float intervalTime = 1.0f,
                                                             bool ignoreInteractable = false);
    static engine::TaskHandle OnSingleOrLongClickCoroutine(engine::Button* button,
                                                           SingleOrLongAction onResult,
                                                           float intervalTime = 1.0f,
                                                           bool ignoreInteractable = false);
    // A wait object that ends at the first resolved tap and then holds the trigger.
    static std::shared_ptr<engine::rx::ObservableYieldInstruction<SingleOrLong>>
    OnSingleOrLongClickToYieldInstruction(engine::Button* button, float intervalTime = 0.5f,
                                          bool ignoreInteractable = false);

    // Presses and releases.
    static Observable<TapNode> OnTapDown(engine::Button* button, bool ignoreInteractable = false);
    static Observable<TapNode> OnTapDownFirstOrDefault(engine::Button* button,
                                                       bool ignoreInteractable = false);
    static engine::TaskHandle OnTapDownAsCoroutine(engine::Button* button,
                                                   NodeAction onResult = nullptr,
                                                   bool ignoreInteractable = false);
    static Observable<TapNode> OnTapUp(engine::Button* button, bool ignoreInteractable = false);
    static Observable<TapNode> OnTapUpFirstOrDefault(engine::Button* button,
                                                     bool ignoreInteractable = false);
    static engine::TaskHandle OnTapUpAsCoroutine(engine::Button* button,
                                                 NodeAction onResult = nullptr,
                                                 bool ignoreInteractable = false);

    // Press and hold with repeats (no interactable filter).
    static Observable<engine::rx::Unit> OnClickLongDown(engine::Button* button,
                                                        int repeatStartFrame = 50,
                                                        int repeatSpanFrame = 50);

    // 3D scene nodes hit by a tap's ray from the main camera (via the node's touch trigger).
    static Observable<TapNode> OnTouch3DSceneNode(engine::Node* node);
    static Observable<TapNode> OnTouch3DSceneNode(engine::Component* component);
    static Observable<TapNode> OnTouch3DSceneNodeFirstOrDefault(engine::Node* node);
    static engine::TaskHandle OnTouch3DSceneNodeAsCoroutine(engine::Node* node,
                                                            NodeAction onResult = nullptr);
    static engine::TaskHandle OnTouch3DSceneNodeAsCoroutine(engine::Component* component,
                                                            NodeAction onResult = nullptr);

    // The whole screen, on the component's frames and for its lifetime.
    // The pointer's position in each frame in which it was released.
    static Observable<engine::Vector3> OnTouchScreen(engine::Component* component);
    static engine::TaskHandle OnTouchScreenAsCoroutine(
        engine::Component* component, std::function<void(engine::Vector3)> onResult = nullptr);
    // An event at each press, then one per frame from interval milliseconds on, until release.
    static Observable<engine::rx::Unit> OnScreenLongTouch(engine::Component* component,
                                                          int interval = 1000);
};

}  // namespace Vornex
