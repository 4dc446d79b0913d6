// Tells streams when a node is destroyed: the node's lifetime for take-until-destroyed and AddTo.
#pragma once

#include "engine/core/Component.h"
#include "engine/rx/Subject.h"

namespace engine::rx {

class ObservableDestroyTrigger : public Component {
    ENGINE_COMPONENT(ObservableDestroyTrigger)
public:
    ObservableDestroyTrigger() = default;
    // A copy made by Instantiate belongs to the copied node and starts with no listeners.
    ObservableDestroyTrigger(const ObservableDestroyTrigger& other) : Component(other) {}
    ~ObservableDestroyTrigger() override;

    // One unit when the node is destroyed, then the end; at once after it.
    Observable<Unit> OnDestroyAsObservable() const { return destroyed_; }
    bool IsRaised() const { return raised_; }

protected:
    void OnDestroy() override { Raise(); }

private:
    void Raise();
    AsyncSubject<Unit> destroyed_;
    bool raised_ = false;
};

// One unit when the node is destroyed (at once when it is null or already destroyed).
// Main thread only: it adds the trigger to the node on first use.
Observable<Unit> OnDestroyAsObservable(Node* node);

}  // namespace engine::rx
