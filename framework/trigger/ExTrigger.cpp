/*
 * Builds the button streams and waits out of per-node trigger components. A call resolves the
 * button to its node, gets or adds the trigger of the wanted kind, and wraps that trigger's stream
 * in a filter on the button's state. The first-event forms cut that stream after one event, and
 * the coroutine forms await the cut stream on the button and hand the result to a callback. The
 * forced forms skip the streams and push an event straight into the trigger.
 */
#include "framework/trigger/ExTrigger.h"

#include "engine/core/Node.h"
#include "framework/ext/ArgumentErrors.h"
#include "framework/ext/ExSceneNode.h"

namespace Vornex {
namespace {

template <class T>
using Observable = engine::rx::Observable<T>;

// Stream and coroutine calls come through here before anything else uses the button, so a null or
// destroyed button throws at the call itself and not later inside a subscription.
engine::Node* NodeOf(engine::Button* button) {
    if (!button || button->IsDestroyed()) throw ArgumentNullError("button");
    return button->GetNode();
}

// The component is looked up before it is added, so repeated calls for one button reach the same
// trigger and share its state.
template <class Trigger>
Trigger* TriggerOf(engine::Button* button) {
    return ExSceneNode::SafeGetAndAddComponent<Trigger>(NodeOf(button));
}

// Passes events while the button is interactable at the time of the event.
template <class T>
Observable<T> Filter(const Observable<T>& source, engine::Button* button, bool ignoreInteractable) {
    // The lambda can outlive the button, so it holds a Ref and not the raw pointer. Once the
    // button is gone the Ref yields null and events are dropped, even with ignoreInteractable set.
    engine::Ref<engine::Button> ref(button);
    return source.Where([ref, ignoreInteractable](const T&) {
        engine::Button* b = ref.Get();
        return b && (ignoreInteractable || b->Interactable());
    });
}

// Both parameters are taken by value because the coroutine's frame lives on after the caller has
// returned; references to the caller's temporaries would dangle at the first suspension.
template <class T, class F>
engine::Task AwaitFirst(Observable<T> first, F onResult) {
    // When the stream ends without an event, FirstOrDefault supplies an empty result. The callback
    // still runs then and receives null, so callbacks must check their argument.
    T result = co_await first;
    if (onResult) onResult(result.Get());
}

// The button is used here without a check. That holds because the callers build the first argument
// from it beforehand, and building it throws for a null or destroyed button. A new caller must
// keep to this. T and F are spelled out so that the coroutine stores its own copies.
template <class T, class F>
engine::TaskHandle RunFirst(engine::Button* button, const Observable<T>& first, F onResult) {
    return button->StartCoroutine(AwaitFirst<T, F>(first, std::move(onResult)));
}

}  // namespace

// ---- clicks ----

Observable<TapNode> ExTrigger::OnClick(engine::Button* button, bool ignoreInteractable) {
    return Filter(TriggerOf<ObservableSingleTapTrigger>(button)->OnSingleTapAsObservable(), button,
                  ignoreInteractable);
}

Observable<TapNode> ExTrigger::OnClick(engine::Button* button, NodeAction onTapDown,
                                       NodeAction onTapUp, bool ignoreInteractable) {
    auto* trigger = TriggerOf<ObservableSingleTapTrigger>(button);
    // The filter covers only the returned stream. The two callbacks go directly to the trigger, so
    // the check on Interactable made here does not hold them back.
    return Filter(trigger->OnSingleTapAsObservable(std::move(onTapDown), std::move(onTapUp)),
                  button, ignoreInteractable);
}

Observable<TapNode> ExTrigger::OnClickFirstOrDefault(engine::Button* button,
                                                     bool ignoreInteractable) {
    // The cut comes after the filter, so a click on a non-interactable button does not use up the
    // single event: if the first click is filtered out and the second passes, the second is the
    // result.
    return OnClick(button, ignoreInteractable).FirstOrDefault();
}

Observable<TapNode> ExTrigger::OnClickFirstOrDefault(engine::Button* button, NodeAction onTapDown,
                                                     NodeAction onTapUp, bool ignoreInteractable) {
    return OnClick(button, std::move(onTapDown), std::move(onTapUp), ignoreInteractable)
        .FirstOrDefault();
}

engine::TaskHandle ExTrigger::OnClickAsCoroutine(engine::Button* button, bool ignoreInteractable) {
    // The empty NodeAction gives AwaitFirst a concrete callback type, and its test for an empty
    // function then skips the call. The wait just ends.
    return RunFirst(button, OnClickFirstOrDefault(button, ignoreInteractable), NodeAction{});
}

engine::TaskHandle ExTrigger::OnClickAsCoroutine(engine::Button* button, NodeAction onTapDown,
                                                 NodeAction onTapUp, bool ignoreInteractable) {
    return RunFirst(
        button,
        OnClickFirstOrDefault(button, std::move(onTapDown), std::move(onTapUp), ignoreInteractable),
        NodeAction{});
}

// The overloads differ by the number of actions: one is the result callback, two are press and
// release, and three are press, release and then result.
engine::TaskHandle ExTrigger::OnClickAsCoroutine(engine::Button* button, NodeAction onResult,
                                                 bool ignoreInteractable) {
    return RunFirst(button, OnClickFirstOrDefault(button, ignoreInteractable), std::move(onResult));
}

engine::TaskHandle ExTrigger::OnClickAsCoroutine(engine::Button* button, NodeAction onTapDown,
                                                 NodeAction onTapUp, NodeAction onResult,
                                                 bool ignoreInteractable) {
    return RunFirst(
        button,
        OnClickFirstOrDefault(button, std::move(onTapDown), std::move(onTapUp), ignoreInteractable),
        std::move(onResult));
}

engine::Task ExTrigger::WhenShown(engine::Button* button) {
    // The Ref is tested again after each frame, since the button may be destroyed during the wait,
    // and it is tested before GetNode is called. A null button, or one already shown, ends the
    // task without waiting a frame.
    engine::Ref<engine::Button> watched(button);
    while (watched && !watched->GetNode()->ActiveInHierarchy()) co_await engine::NextFrame();
}

void ExTrigger::OnForceClick(engine::Button* button, int clickCount) {
    if (!button || button->IsDestroyed()) return;
    // A forced click also adds the trigger when the node has none yet, so it may be the call that
    // creates it.
    TriggerOf<ObservableSingleTapTrigger>(button)->ForceOnNext(clickCount);
}

// ---- double taps ----

Observable<TapNode> ExTrigger::OnDoubleClick(engine::Button* button, bool ignoreInteractable) {
    return Filter(TriggerOf<ObservableDoubleTapTrigger>(button)->OnDoubleTapAsObservable(), button,
                  ignoreInteractable);
}

Observable<TapNode> ExTrigger::OnDoubleClickFirstOrDefault(engine::Button* button,
                                                           bool ignoreInteractable) {
    // Built on the filtered stream, so a double tap made while the button is not interactable
    // leaves the wait open for the next one.
    return OnDoubleClick(button, ignoreInteractable).FirstOrDefault();
}

engine::TaskHandle ExTrigger::OnDoubleClickAsCoroutine(engine::Button* button, NodeAction onResult,
                                                       bool ignoreInteractable) {
    return RunFirst(button, OnDoubleClickFirstOrDefault(button, ignoreInteractable),
                    std::move(onResult));
}

void ExTrigger::OnForceDoubleClick(engine::Button* button, int clickCount) {
    if (!button || button->IsDestroyed()) return;
    TriggerOf<ObservableDoubleTapTrigger>(button)->ForceOnNext(clickCount);
}

// ---- long taps ----

Observable<TapNode> ExTrigger::OnLongClick(engine::Button* button, float intervalTime,
                                           bool ignoreInteractable) {
    // The interval is handed to the trigger with each call, in seconds, while the trigger itself
    // is shared by the button's callers.
    return Filter(TriggerOf<ObservableLongTapTrigger>(button)->OnLongTapAsObservable(intervalTime),
                  button, ignoreInteractable);
}

Observable<TapNode> ExTrigger::OnLongClickFirstOrDefault(engine::Button* button, float intervalTime,
                                                         bool ignoreInteractable) {
    return OnLongClick(button, intervalTime, ignoreInteractable).FirstOrDefault();
}

engine::TaskHandle ExTrigger::OnLongClickAsCoroutine(engine::Button* button, float intervalTime,
                                                     NodeAction onResult, bool ignoreInteractable) {
    return RunFirst(button, OnLongClickFirstOrDefault(button, intervalTime, ignoreInteractable),
                    std::move(onResult));
}

void ExTrigger::OnForceLongClick(engine::Button* button, int clickCount) {
    if (!button || button->IsDestroyed()) return;
    TriggerOf<ObservableLongTapTrigger>(button)->ForceOnNext(clickCount);
}

// ---- single or long ----

Observable<ExTrigger::SingleOrLong> ExTrigger::OnSingleOrLongClick(engine::Button* button,
                                                                   float intervalTime,
                                                                   bool ignoreInteractable) {
    auto* trigger = TriggerOf<ObservableSingleOrLongTapTrigger>(button);
    // The events carry the trigger, so a subscriber reads from it which kind of tap was resolved.
    return Filter(trigger->OnSingleOrLongTapAsObservable(intervalTime), button, ignoreInteractable);
}

Observable<ExTrigger::SingleOrLong> ExTrigger::OnSingleOrLongClickFirstOrDefault(
    engine::Button* button, float intervalTime, bool ignoreInteractable) {
    return OnSingleOrLongClick(button, intervalTime, ignoreInteractable).FirstOrDefault();
}

engine::TaskHandle ExTrigger::OnSingleOrLongClickAsCoroutine(engine::Button* button,
                                                             float intervalTime,
                                                             bool ignoreInteractable) {
    // The callback type must match the event type here: AwaitFirst passes on a trigger pointer,
    // not a node, hence SingleOrLongAction.
    return RunFirst(button,
                    OnSingleOrLongClickFirstOrDefault(button, intervalTime, ignoreInteractable),
                    SingleOrLongAction{});
}

engine::TaskHandle ExTrigger::OnSingleOrLongClickCoroutine(engine::Button* button,
                                                           SingleOrLongAction onResult,
                                                           float intervalTime,
                                                           bool ignoreInteractable) {
    return RunFirst(button,
                    OnSingleOrLongClickFirstOrDefault(button, intervalTime, ignoreInteractable),
                    std::move(onResult));
}

// Unlike the coroutine forms this starts nothing on the button; the caller waits on the returned
// object. Its default interval is 0.5 seconds, against 1 second in the sibling calls, so swapping
// one form for another changes the timing unless the interval is passed.
std::shared_ptr<engine::rx::ObservableYieldInstruction<ExTrigger::SingleOrLong>>
ExTrigger::OnSingleOrLongClickToYieldInstruction(engine::Button* button, float intervalTime,
                                                 bool ignoreInteractable) {
    return OnSingleOrLongClickFirstOrDefault(button, intervalTime, ignoreInteractable)
        .ToYieldInstruction();
}

// ---- presses and releases ----

Observable<TapNode> ExTrigger::OnTapDown(engine::Button* button, bool ignoreInteractable) {
    // Presses have their own trigger type, separate from the one for clicks, so listening to both
    // puts two components on the node.
    return Filter(TriggerOf<ObservableSingleTapDownTrigger>(button)->OnSingleTapDownAsObservable(),
                  button, ignoreInteractable);
}

Observable<TapNode> ExTrigger::OnTapDownFirstOrDefault(engine::Button* button,
                                                       bool ignoreInteractable) {
    return OnTapDown(button, ignoreInteractable).FirstOrDefault();
}

engine::TaskHandle ExTrigger::OnTapDownAsCoroutine(engine::Button* button, NodeAction onResult,
                                                   bool ignoreInteractable) {
    return RunFirst(button, OnTapDownFirstOrDefault(button, ignoreInteractable),
                    std::move(onResult));
}

Observable<TapNode> ExTrigger::OnTapUp(engine::Button* button, bool ignoreInteractable) {
    return Filter(TriggerOf<ObservableSingleTapUpTrigger>(button)->OnSingleTapUpAsObservable(),
                  button, ignoreInteractable);
}

Observable<TapNode> ExTrigger::OnTapUpFirstOrDefault(engine::Button* button,
                                                     bool ignoreInteractable) {
    return OnTapUp(button, ignoreInteractable).FirstOrDefault();
}

engine::TaskHandle ExTrigger::OnTapUpAsCoroutine(engine::Button* button, NodeAction onResult,
                                                 bool ignoreInteractable) {
    return RunFirst(button, OnTapUpFirstOrDefault(button, ignoreInteractable), std::move(onResult));
}

Observable<engine::rx::Unit> ExTrigger::OnClickLongDown(engine::Button* button,
                                                        int repeatStartFrame, int repeatSpanFrame) {
    // The trigger's stream is returned as it is. A caller that wants repeats only while the button
    // is interactable has to add that condition itself. The two counts are in frames, so the
    // repeat rate follows the frame rate.
    return TriggerOf<ObservableSingleLongDownTrigger>(button)->OnSingleLongDownAsObservable(
        repeatStartFrame, repeatSpanFrame);
}

}  // namespace Vornex
