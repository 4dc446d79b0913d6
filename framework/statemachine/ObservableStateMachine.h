// An animator state-machine behaviour that forwards its seven notifications as streams.
#pragma once

#include <string_view>

#include "engine/anim/Animator.h"
#include "engine/rx/Observable.h"
#include "engine/rx/Subject.h"

namespace Vornex {

// Turns the animator's callbacks into streams that other code can subscribe to. Each override
// pushes its argument into one subject, and the accessor of the same name exposes that subject as
// an Observable, so subscribers cannot push values themselves. State callbacks forward the
// AnimatorStateInfo, while the two state-machine callbacks forward an int path hash. The Animator
// and the trailing int of the state callbacks are dropped. Nothing here completes the streams.
class ObservableStateMachine : public engine::StateMachineBehaviour {
public:
    // The name controller assets list it by.
    static constexpr std::string_view kTypeName = "ObservableStateMachine";
    // Makes the type known to controller assets; safe to call more than once.
    static void Register();

    engine::rx::Observable<engine::AnimatorStateInfo> OnStateEnterObservable() const {
        return onStateEnterSubject.AsObservable();
    }
    engine::rx::Observable<engine::AnimatorStateInfo> OnStateExitObservable() const {
        return onStateExitSubject.AsObservable();
    }
    // The value is the stateMachinePathHash given to OnStateMachineEnter, not an
    // AnimatorStateInfo.
    engine::rx::Observable<int> OnStateMachineEnterObservable() const {
        return onStateMachineEnterSubject.AsObservable();
    }
    engine::rx::Observable<int> OnStateMachineExitObservable() const {
        return onStateMachineExitrSubject.AsObservable();
    }
    engine::rx::Observable<engine::AnimatorStateInfo> OnStateMoveObservable() const {
        return onStateMoveSubject.AsObservable();
    }
    engine::rx::Observable<engine::AnimatorStateInfo> OnStateUpdateObservable() const {
        return onStateUpdateSubject.AsObservable();
    }
    engine::rx::Observable<engine::AnimatorStateInfo> OnStateIKObservable() const {
        return onStateIKSubject.AsObservable();
    }

    // The subscribers are notified from within the callback, through OnNext, and the layer of
    // forwarding adds no filter: a repeated state is sent again.
    void OnStateEnter(engine::Animator&, const engine::AnimatorStateInfo& info, int) override {
        onStateEnterSubject.OnNext(info);
    }
    void OnStateUpdate(engine::Animator&, const engine::AnimatorStateInfo& info, int) override {
        onStateUpdateSubject.OnNext(info);
    }
    void OnStateExit(engine::Animator&, const engine::AnimatorStateInfo& info, int) override {
        onStateExitSubject.OnNext(info);
    }
    void OnStateMove(engine::Animator&, const engine::AnimatorStateInfo& info, int) override {
        onStateMoveSubject.OnNext(info);
    }
    void OnStateIK(engine::Animator&, const engine::AnimatorStateInfo& info, int) override {
        onStateIKSubject.OnNext(info);
    }
    void OnStateMachineEnter(engine::Animator&, int stateMachinePathHash) override {
        onStateMachineEnterSubject.OnNext(stateMachinePathHash);
    }
    void OnStateMachineExit(engine::Animator&, int stateMachinePathHash) override {
        onStateMachineExitrSubject.OnNext(stateMachinePathHash);
    }

private:
    // Held by value, so the subjects are created and destroyed with the behaviour. A new
    // notification needs a subject, an accessor and an override that agree on the element type.
    engine::rx::Subject<engine::AnimatorStateInfo> onStateEnterSubject;
    engine::rx::Subject<engine::AnimatorStateInfo> onStateExitSubject;
    engine::rx::Subject<int> onStateMachineEnterSubject;
    engine::rx::Subject<int> onStateMachineExitrSubject;
    engine::rx::Subject<engine::AnimatorStateInfo> onStateMoveSubject;
    engine::rx::Subject<engine::AnimatorStateInfo> onStateUpdateSubject;
    engine::rx::Subject<engine::AnimatorStateInfo> onStateIKSubject;
};

}  // namespace Vornex
