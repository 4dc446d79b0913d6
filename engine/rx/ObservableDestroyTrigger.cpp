#include "engine/rx/ObservableDestroyTrigger.h"

#include "engine/core/Node.h"

namespace engine::rx {

// A trigger on a node that never became active gets no destroy callback; its memory goes at
// the end of the frame the node was destroyed in, so the streams end then.
ObservableDestroyTrigger::~ObservableDestroyTrigger() {
    Raise();
}

void ObservableDestroyTrigger::Raise() {
    if (raised_) return;
    raised_ = true;
    destroyed_.OnNext(Unit{});
    destroyed_.OnCompleted();
}

Observable<Unit> OnDestroyAsObservable(Node* node) {
    if (!node || node->IsDestroyed()) return ReturnUnit();
    return node->GetOrAddComponent<ObservableDestroyTrigger>()->OnDestroyAsObservable();
}

}  // namespace engine::rx
