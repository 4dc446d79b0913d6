/*
 * Supplies the touch streams that are not tied to a button: scene nodes hit by a tap, releases
 * anywhere on the screen, and long screen touches. Node hits come from a trigger component added
 * to the given node, which also runs the waiting coroutine. The screen streams instead poll the
 * pointer on the component's own frame ticks, so they pause while it is disabled and end with it.
 */
#include <memory>

#include "engine/input/Input.h"
#include "engine/runtime/Time.h"
#include "engine/rx/Rx.h"
#include "framework/ext/ArgumentErrors.h"
#include "framework/ext/ExSceneNode.h"
#include "framework/touch/ObservableTouchSceneNodeTrigger.h"
#include "framework/trigger/ComponentFrames.h"
#include "framework/trigger/ExTrigger.h"

namespace Vornex {
namespace {

using engine::rx::Unit;

engine::Task AwaitTouched(engine::rx::Observable<TapNode> first, ExTrigger::NodeAction onResult) {
    // The node is null when the trigger goes before a hit, and the callback is still called with
    // it.
    TapNode node = co_await first;
    if (onResult) onResult(node.Get());
}

engine::Task AwaitRelease(engine::rx::Observable<engine::Vector3> first,
                          std::function<void(engine::Vector3)> onResult) {
    engine::Vector3 position = co_await first;
    if (onResult) onResult(position);
}

ObservableTouchSceneNodeTrigger* TouchTriggerOf(engine::Node* node) {
    if (!node || node->IsDestroyed()) throw ArgumentNullError("node");
    return ExSceneNode::SafeGetAndAddComponent<ObservableTouchSceneNodeTrigger>(node);
}

engine::Node* NodeOf(engine::Component* component) {
    if (!component || component->IsDestroyed()) throw ArgumentNullError("component");
    return component->GetNode();
}

}  // namespace

engine::rx::Observable<TapNode> ExTrigger::OnTouch3DSceneNode(engine::Node* node) {
    return TouchTriggerOf(node)->OnTouchSceneNodeAsObservable();
}

engine::rx::Observable<TapNode> ExTrigger::OnTouch3DSceneNode(engine::Component* component) {
    return OnTouch3DSceneNode(NodeOf(component));
}

engine::rx::Observable<TapNode> ExTrigger::OnTouch3DSceneNodeFirstOrDefault(engine::Node* node) {
    return OnTouch3DSceneNode(node).FirstOrDefault();
}

engine::TaskHandle ExTrigger::OnTouch3DSceneNodeAsCoroutine(engine::Node* node,
                                                            NodeAction onResult) {
    // The trigger both supplies the stream and runs the coroutine, so the wait belongs to that
    // component and not to the caller.
    ObservableTouchSceneNodeTrigger* trigger = TouchTriggerOf(node);
    return trigger->StartCoroutine(AwaitTouched(
        trigger->OnTouchSceneNodeAsObservable().FirstOrDefault(), std::move(onResult)));
}

engine::TaskHandle ExTrigger::OnTouch3DSceneNodeAsCoroutine(engine::Component* component,
                                                            NodeAction onResult) {
    return OnTouch3DSceneNodeAsCoroutine(NodeOf(component), std::move(onResult));
}

engine::rx::Observable<engine::Vector3> ExTrigger::OnTouchScreen(engine::Component* component) {
    // Called only for its check. Without it a null component would get the empty stream of
    // ComponentFrames and no error.
    NodeOf(component);
    return ComponentFrames::EveryUpdate(component)
        .Where([](std::int64_t) { return engine::Input::GetMouseButtonUp(0); })
        .Select([](std::int64_t) {
            engine::Vector3 p = engine::Input::MousePosition();
            return engine::Vector3{p.x, p.y, 0};
        });
}

engine::TaskHandle ExTrigger::OnTouchScreenAsCoroutine(
    engine::Component* component, std::function<void(engine::Vector3)> onResult) {
    // First is used, not FirstOrDefault: a default position of (0, 0, 0) would look like a real
    // touch. A stream that ends without a release fails the wait instead.
    auto first = OnTouchScreen(component).First();
    return component->StartCoroutine(AwaitRelease(first, std::move(onResult)));
}

engine::rx::Observable<Unit> ExTrigger::OnScreenLongTouch(engine::Component* component,
                                                          int interval) {
    NodeOf(component);
    auto frames = ComponentFrames::EveryUpdate(component);
    // The press stream feeds both the immediate event and the held part below, so Share lets them
    // use one subscription to the frames.
    auto press = frames.Where([](std::int64_t) { return engine::Input::GetMouseButtonDown(0); })
                     .AsUnitObservable()
                     .Share();
    auto release = frames.Where([](std::int64_t) { return engine::Input::GetMouseButtonUp(0); });
    // Dividing by 1000.0 keeps fractions: 500 gives 0.5, where integer division would give 0.
    const double seconds = interval / 1000.0;
    auto held = press.SelectMany([frames, release, seconds](const Unit&) {
        // The deadline is fixed at each press. With an interval of 1000, a press at 20.0 sets
        // 21.0: a frame at 20.98 is dropped, and those from 21.0 on pass.
        const double from = engine::Time::RealtimeSinceStartup() + seconds;
        // The release ends this inner stream, even before the deadline, so a short touch yields
        // only its press event. Without that end, the frames of earlier presses would go on and
        // add up.
        return frames.TakeUntil(release)
            .Where([from](std::int64_t) {
                // The small tolerance lets a frame that lands on the deadline count despite
                // rounding.
                return engine::Time::RealtimeSinceStartup() + 1e-9 >= from;
            })
            .AsUnitObservable();
    });
    return press.Merge(held).Share();
}

}  // namespace Vornex
